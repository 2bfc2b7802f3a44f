#pragma once

#include "common/wheel_turns.h"
#include "documents/print_page.h"
#include "timetable/timetable_state.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QScrollBar;

namespace platform {
class ButtonPlus;
} // namespace platform

// The print preview: the timetable laid out as a printable page (a title, an empty weekly
// grid and one cell per course block), with options and styles for the cells, printing and
// saving the page as a picture. It is built from the timetable as it stands and changes
// nothing of it; every opening starts from the design values.
class Printerform : public QDialog {
    Q_OBJECT
public:
    static constexpr int CellCount = timetable::LastCourseBlock + 1;

    Printerform(const timetable::TimetableState& timetable, const QString& title, QWidget* parent);

    // ---- Page and scrolling (Printerform.cpp) ------------------------------------------
    // Positions 0, 1 and 2 of the page; any other value moves nothing.
    void ScrollbarPlus1_Change(int position);
    // One position up or down, as a turn of the wheel away from or towards the user does.
    void scrollup();
    void scrolldown();

    // The page as it stands, 801 × 960 pixels.
    QImage pageImage() const;

protected:
    // Every notch of the wheel up or down over the window moves the page by one position.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createOptionsPanel();
    void createPage();
    void connectControls();
    void Form_Load(const QString& title);

    // ---- Options (Printerform_options.cpp) ---------------------------------------------
    void Check1_Click(); // the five-day page
    void Check2_Click(); // the course number as a first line
    void Check3_Click(); // no title
    void Check4_Click(); // the professor as a last line

    // ---- Styles (Printerform_styles.cpp) -----------------------------------------------
    void Buttonblack_Click();
    void buttoncolor_Click();
    void ButtonPlus1_Click(); // 돋움 and 맑은 고딕 by turns
    void ButtonPlus2_Click(); // bold
    void ButtonPlus3_Click(); // the font dialog
    void fontdown_Click();
    void fontup_Click();

    // ---- Output (Printerform_output.cpp) -----------------------------------------------
    void buttoncap_Click();   // save the page as a JPEG picture
    void Buttonprint_Click(); // print the page

    // The cells as the page's flags say: places, captions, colours, font.
    void showCellPlaces();
    void showCellCaptions();
    void showCellColours();
    void showCellFont();
    void showPageBackground();
    void enableOutput(bool on);
    bool printOn(QPrinter& printer, int scalePercent);

    // ---- Controls ----------------------------------------------------------------------
    QGroupBox* frame1 = nullptr; // the options panel
    platform::ButtonPlus* buttoncolor = nullptr;
    platform::ButtonPlus* Buttonblack = nullptr;
    QLabel* Label2 = nullptr;    // "프린터"
    QComboBox* Combo1 = nullptr; // the print scale
    platform::ButtonPlus* ButtonPlus1 = nullptr;
    platform::ButtonPlus* ButtonPlus3 = nullptr;
    platform::ButtonPlus* fontup = nullptr;
    platform::ButtonPlus* fontdown = nullptr;
    platform::ButtonPlus* ButtonPlus2 = nullptr;
    platform::ButtonPlus* Buttonprint = nullptr;
    platform::ButtonPlus* buttoncap = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check3 = nullptr;
    QWidget* frame2 = nullptr; // the page
    QLabel* Label1 = nullptr;  // the title
    // The grid pictures; exactly one is shown, by the mode and the five-day option.
    QWidget* black5 = nullptr;
    QWidget* black6 = nullptr;
    QWidget* color5 = nullptr;
    QWidget* color6 = nullptr;
    // Cell i shows block i; named timecommand1_<i>.
    std::array<platform::ButtonPlus*, CellCount> timecommand1{};
    QScrollBar* ScrollbarPlus1 = nullptr;

    std::array<timetable::CourseBlock, CellCount> blocks_;
    QList<CourseListRow> timetableList_;
    std::array<QRect, CellCount> sixDayPlaces_{};
    // Set by the first number or professor option: the cells' tool tips lose their blanks.
    bool bareToolTips_ = false;
    QFont cellFont_;
    WheelTurns wheel_;
};

namespace printpage {

// Opens the print preview of the timetable, modal to `parent`, and returns when it closes.
void showPrintPreview(const timetable::TimetableState& timetable, const QString& title,
                      QWidget* parent);

} // namespace printpage
