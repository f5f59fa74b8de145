#ifndef ERREUR_H
#define ERREUR_H

#include <exception>
#include <string>

// The program's exception: a message, thrown by the XLS workbook wrapper.
class Erreur : public std::exception
{
public:
    explicit Erreur(const std::string &message) : m_message(message) {}
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

#endif
