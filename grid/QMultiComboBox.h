#pragma once

#include <QComboBox>

class QListWidget;
class QListWidgetItem;
class QStyleOptionComboBox;

// Combo box whose list items carry check boxes; the closed box shows the
// ticked texts.
class QMultiComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString user READ user WRITE setUser)
public:
    explicit QMultiComboBox(QWidget* parent = nullptr);

    // Adds a checkable, unticked entry.
    void addCheckableItem(const QString& text);
    QString user() const { return m_user; }
    QStringList selectedTexts() const;
    QString displayText() const { return m_displayText; }
    QListWidget* listWidget() const { return m_list; }

signals:
    void itemChanged();
    void itemsSelectedChanged(int row, int selectedCount, QString& texts);

public slots:
    void scanItemSelect(QListWidgetItem* item);
    void initStyleOption(QStyleOptionComboBox* option) const;
    void setUser(QString user);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QListWidget* m_list;
    QString m_user;
    QString m_displayText;
};
