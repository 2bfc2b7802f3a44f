#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <array>

// The tab control of the three course lists. Each tab shows a picture instead of a text
// caption; each page covers the whole control, so a page's own controls can also stand in
// the strip beside the pictures.
class ListTabs : public QWidget {
    Q_OBJECT
public:
    static constexpr int TabCount = 3;
    static constexpr int StripHeight = 24;
    static constexpr QSize PictureSize{120, 19};

    explicit ListTabs(QWidget* parent = nullptr);

    QWidget* page(int tab) const { return m_pages.at(tab); }
    // The tab shown.
    int tab() const { return m_tab; }
    // Shows `tab`; when that changes the tab shown, raises tabClicked with the tab shown
    // before. Setting the tab already shown raises nothing.
    void setTab(int tab);

    QPixmap tabPicture(int tab) const { return m_pictures.at(tab); }
    void setTabPicture(int tab, const QPixmap& picture);

signals:
    // A tab was clicked (also the one already shown) or set from code.
    void tabClicked(int previousTab);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Strip;
    QRect pictureRect(int tab) const;
    // Shows `tab` and raises tabClicked, also when it was shown already.
    void select(int tab);

    std::array<QWidget*, TabCount> m_pages{};
    std::array<QPixmap, TabCount> m_pictures;
    Strip* m_strip;
    int m_tab = 0;
};

// The pictures of the tabs: the caption on a raised face for the tab shown, on a dimmed
// face for the others, in the font of the window the tabs are on.
QPixmap tabPicture(const QString& caption, bool active, const QFont& font);
