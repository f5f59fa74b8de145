#ifndef ZYLPASSWORDDIGEST_H
#define ZYLPASSWORDDIGEST_H

#include <QString>

// Salted PBKDF2-SHA256 digests of user passwords, as stored in the
// password column: "pbkdf2-sha256$<iterations>$<salt>$<key>" (base64).
class ZylPasswordDigest
{
public:
    static QString make(const QString &password);
    static bool isDigest(const QString &stored);
    // Constant-time check of a password against a stored digest. A stored
    // value that is not a digest (an older plain-text row) is compared as
    // text, and *plainText tells the caller to rewrite it.
    static bool check(const QString &stored, const QString &password, bool *plainText = nullptr);
    // The iteration count a stored digest asks for; 0 for a value that is
    // not a digest.
    static int iterationsOf(const QString &stored);
    // False for a digest that asks more than MaxIterations: check() refuses
    // it at once, without deriving a key.
    static bool withinBound(const QString &stored);

    static constexpr int Iterations = 100000;
    // A digest names its own count, and a user row or a project file can be
    // written by anyone: a count past this one would only freeze the login
    // or the import. Room is left for a raised default, up to today's usual
    // recommendation for PBKDF2-SHA256 (under a second here).
    static constexpr int MaxIterations = 600000;

    // Test stores make digests with fewer iterations: each test database
    // makes its user anew, and a key derivation costs seconds under the
    // sanitizers. The program never calls it; digests name their own count.
    static void setIterationsForTests(int iterations);

private:
    ZylPasswordDigest() = delete;
};

#endif
