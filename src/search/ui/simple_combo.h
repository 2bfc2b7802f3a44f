#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;

// A combo box whose list is always shown below its text (the simple style). Typing edits
// the text and leaves no entry selected; choosing an entry, by mouse or with the arrow
// keys, selects it and shows its text. Enter is kept from the dialog around it and
// reported as a key going up, like every other key.
class SimpleCombo : public QWidget {
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QListWidget* list() const { return list_; }

    QString text() const;
    void setText(const QString& text);

    void addItem(const QString& text);
    int count() const;
    QString itemText(int index) const;
    QStringList items() const;

    // The selected entry, -1 when none. Selecting one shows its text.
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);

signals:
    void keyUp(int key, Qt::KeyboardModifiers shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* edit_;
    QListWidget* list_;
    int listIndex_ = -1;
};
