/*
 * Checks the ButtonPlus widget by grabbing its picture and reducing it to numbers: the share of
 * pixels in one colour, the place, line count and amount of dark ink, or the count of pixels far
 * from the face's lightness. Assertions compare these numbers rather than exact pictures wherever
 * fonts, hinting and antialiasing vary between styles and platforms. Exact image equality is used
 * only where both sides are drawn the same way, as with a plain QPushButton or a window grabbed
 * twice. The menu and mouse tests use QSignalSpy on menuItemClick and mouseButton instead of
 * pixels.
 */
#include "platform/ui/ButtonPlus.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::ButtonPlus;

// Share of the picture's pixels that are exactly `colour`.
double shareOf(const QImage& image, const QColor& colour) {
    // Matches compare rgb(), which carries no alpha, so only the red, green and blue channels
    // decide a hit.
    qsizetype hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            hits += image.pixelColor(x, y).rgb() == colour.rgb();
    // For a 97×38 block there are 3,686 pixels, so a share above 0.5 needs at least 1,844 exact
    // matches.
    return double(hits) / double(image.width() * image.height());
}

// Runs once per style key, so any installed style that paints its own face over the colour fails
// with its name attached.
TEST(ButtonPlus, FaceColourIsPaintedOnEveryStyle) {
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    for (const QString& name : styles) {
        // The style is declared before the widget, so the widget is destroyed first and never
        // holds a dangling style.
        std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ButtonPlus block;
        block.setStyle(style.get());
        block.resize(97, 38);
        block.setCaption(QStringLiteral("회계원리\r공학관 101"));
        block.setFaceColor(0x3050F0); // &H00BBGGRR: red F0, green 50, blue 30
        EXPECT_EQ(block.faceQColor(), QColor(0xF0, 0x50, 0x30)) << name.toStdString();
        const QImage picture = block.grab().toImage();
        EXPECT_GT(shareOf(picture, QColor(0xF0, 0x50, 0x30)), 0.5) << name.toStdString();

        // A second colour checks that a later setFaceColor repaints the face, not only the first
        // one.
        block.setFaceColor(0xE0E0E0);
        EXPECT_GT(shareOf(block.grab().toImage(), QColor(0xE0, 0xE0, 0xE0)), 0.5)
            << name.toStdString();
    }
}

// A face colour covers the whole button, so what lies beneath (the timetable grid under a
// block) is not painted there; once the face is cleared, it shows again around the style's
// own face.
TEST(ButtonPlus, WhatLiesBeneathShowsAgainAroundAFaceNoLongerColoured) {
    // Each call builds a fresh window, so the coloured-then-cleared run and the never-coloured run
    // start from the same state.
    const auto shown = [](bool colouredFirst) {
        QWidget window;
        window.resize(120, 60);
        QWidget beneath(&window);
        beneath.setAutoFillBackground(true);
        QPalette colours = beneath.palette();
        // A magenta underlay makes every pixel where the widget beneath shows through stand out in
        // the comparison.
        colours.setColor(QPalette::Window, QColor(0xFF, 0x00, 0xFF));
        beneath.setPalette(colours);
        beneath.setGeometry(window.rect());
        ButtonPlus block(QStringLiteral("회계원리"), &window);
        block.setGeometry(10, 10, 97, 38);
        if (colouredFirst)
            block.setFaceColor(0x3050F0);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (colouredFirst) {
            // Grabbing from the screen, not block.grab(), captures what is composited, including
            // the sibling beneath the block.
            const QImage face = window.screen()->grabWindow(window.winId()).toImage();
            EXPECT_GT(shareOf(face.copy(block.geometry()), QColor(0xF0, 0x50, 0x30)), 0.5);
            block.clearFaceColor();
        }
        // Lets the repaint queued by clearFaceColor run before the final grab.
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    // Equal pictures mean clearing leaves nothing of the colour behind: the underlay shows around
    // the style's face exactly as if no colour had been set.
    EXPECT_EQ(shown(true), shown(false));
}

TEST(ButtonPlus, FaceColourRoundTripsAsTheProgramsNumber) {
    ButtonPlus button;
    EXPECT_FALSE(button.faceColorSet());
    button.setFaceQColor(QColor(0x12, 0x34, 0x56));
    // Red 0x12, green 0x34, blue 0x56 becomes 0x563412: red sits in the lowest byte and blue in
    // the highest.
    EXPECT_EQ(button.faceColor(), 0x563412u);
    button.clearFaceColor();
    EXPECT_FALSE(button.faceColorSet());
    EXPECT_TRUE(button.styleSheet().isEmpty());
}

TEST(ButtonPlus, CaptionIsShownAsTyped) {
    ButtonPlus block;
    block.setCaption(QStringLiteral("R&D 세미나\r공학관 & 본관\r메모"));
    EXPECT_EQ(block.caption(), QStringLiteral("R&D 세미나\r공학관 & 본관\r메모"));
    // text() doubles each ampersand so the push button draws it literally, and turns each \r into
    // \n as a line break; caption() keeps the typed form.
    EXPECT_EQ(block.text(), QStringLiteral("R&&D 세미나\n공학관 && 본관\n메모"));
    EXPECT_TRUE(QKeySequence::mnemonic(block.text()).isEmpty()) << "no shortcut is made";

    // The picture of "A&B" equals that of a caption drawn without any shortcut mark.
    ButtonPlus typed(QStringLiteral("A&B"));
    QPushButton plain;
    plain.setText(QStringLiteral("A&&B"));
    typed.resize(80, 25);
    plain.resize(80, 25);
    // The plain button's doubled ampersand draws a literal "&", so equal pictures show ButtonPlus
    // draws no mnemonic underline.
    EXPECT_EQ(typed.grab().toImage(), plain.grab().toImage());
}

// Dark text on a light face: where it lies, how many lines it makes and how much of it
// there is (the summed darkness, which antialiasing spreads but does not change).
struct Ink {
    // left and right stay -1 when no pixel is dark enough to count as ink.
    int left = -1;
    int right = -1;
    int lines = 0;
    double amount = 0;
};

// A line of text is a run of rows with ink; a single blank row does not end it, as the hinted
// strokes of a line of Hangul can leave one row blank across all its glyphs.
Ink inkOf(const QImage& image, int faceLightness) {
    Ink ink;
    // Starting at 2 lets the first row with ink begin a line.
    int blankRows = 2;
    for (int y = 0; y < image.height(); ++y) {
        bool rowHasInk = false;
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            // Position and line count use a hard threshold of lightness 100, while amount sums
            // each pixel's darkness below the face, so faint antialiased edges still add to it.
            if (lightness < 100) {
                rowHasInk = true;
                ink.left = ink.left < 0 ? x : qMin(ink.left, x);
                ink.right = qMax(ink.right, x);
            }
            // The 2-pixel frame is left out of amount so the style's border does not count as ink.
            const bool border = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            if (!border)
                ink.amount += qMax(0, faceLightness - lightness);
        }
        // A line is counted only when ink follows two or more blank rows: ink, blank, ink makes
        // one line; ink, blank, blank, ink makes two.
        ink.lines += rowHasInk && blankRows >= 2;
        blankRows = rowHasInk ? 0 : blankRows + 1;
    }
    return ink;
}

QImage wrappedBlock(const QString& caption, QSize size) {
    ButtonPlus block;
    block.setWrapAnywhere(true);
    block.resize(size);
    block.setCaption(caption);
    // A light grey face with black text gives inkOf a known face lightness to measure darkness
    // against.
    block.setFaceColor(0xE0E0E0);
    block.setTextColor(Qt::black);
    return block.grab().toImage();
}

Ink wrappedInk(const QString& caption, QSize size) {
    return inkOf(wrappedBlock(caption, size), QColor(0xE0, 0xE0, 0xE0).lightness());
}

TEST(ButtonPlus, WrappedBlockShowsEveryCharacterOfALongName) {
    const QString caption = QStringLiteral("컴퓨터프로그래밍(1)\r\n제1공학관205");
    // At 97 pixels wide the name cannot fit on one line; the 400-wide block below is the unwrapped
    // reference.
    const QImage picture = wrappedBlock(caption, QSize(97, 57));
    EXPECT_GT(shareOf(picture, QColor(0xE0, 0xE0, 0xE0)), 0.5) << "the face colour is kept";
    const Ink narrow = inkOf(picture, QColor(0xE0, 0xE0, 0xE0).lightness());
    const Ink wide = wrappedInk(caption, QSize(400, 57));
    ASSERT_GT(wide.amount, 0);
    // At 400 wide only the caption's own break splits it, giving two lines; at 97 wide the name
    // also wraps, giving three.
    EXPECT_EQ(wide.lines, 2);
    EXPECT_EQ(narrow.lines, 3) << "the name wraps onto a second line";
    // The frame takes 2 pixels each side, so on a 97-wide block ink must lie within columns 2 to
    // 94.
    EXPECT_GE(narrow.left, 2) << "nothing is cut at the left edge";
    EXPECT_LE(narrow.right, 94) << "nothing is cut at the right edge";
    // Every glyph drawn: wrapping moves glyphs but loses none of them.
    EXPECT_NEAR(narrow.amount, wide.amount, wide.amount * 0.02);
}

TEST(ButtonPlus, WrappedBlockShowsAmpersandAsTyped) {
    ButtonPlus block;
    block.setWrapAnywhere(true);
    block.setCaption(QStringLiteral("R&D\r본관"));
    EXPECT_EQ(block.caption(), QStringLiteral("R&D\r본관"));
    EXPECT_EQ(block.text(), QStringLiteral("R&&D\n본관"));

    const QSize size(97, 38);
    const Ink typed = wrappedInk(QStringLiteral("A&B"), size);
    const Ink bare = wrappedInk(QStringLiteral("AB"), size);
    // The ampersand's advance in the button's font is the least extra width a drawn "&" must add.
    const int ampersand = QFontMetrics(block.font()).horizontalAdvance(u'&');
    // Two pixels of slack allow for side bearings; if "&" were taken as a mnemonic, "A&B" would be
    // as narrow as "AB".
    EXPECT_GE(typed.right - typed.left, bare.right - bare.left + ampersand - 2);
    EXPECT_EQ(typed.lines, 1);
}

// Pixels of the caption: inside the border, far from the face's lightness.
int captionPixels(const QImage& image, bool lighterThanFace) {
    // Row 3 at the middle column lies inside the border and above the caption, so it gives the
    // face's lightness.
    const int face = image.pixelColor(image.width() / 2, 3).lightness();
    int count = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            // Only pixels at least 80 lighter or darker than the face count, which leaves out the
            // antialiased fringe.
            count += lighterThanFace ? lightness > face + 80 : lightness < face - 80;
        }
    return count;
}

TEST(ButtonPlus, BlockCaptionTakesTheColourThatStandsOutFromTheFace) {
    ButtonPlus block;
    block.setWrapAnywhere(true);
    block.resize(97, 38);
    block.setCaption(QStringLiteral("일반물리학\r과학관101"));
    block.setTextColor(QColor(0x40, 0x40, 0x40));

    // In the BBGGRR number 0x008000 is green 0x80 with no red or blue.
    block.setFaceColor(0x008000); // dark green: white caption
    const QImage onGreen = block.grab().toImage();
    EXPECT_GT(captionPixels(onGreen, true), 20);
    // No dark pixels on green shows the grey 0x40 text colour is not used on this face.
    EXPECT_EQ(captionPixels(onGreen, false), 0);

    // 0x80FFFF is blue 0x80, green 0xFF, red 0xFF, a light yellow.
    block.setFaceColor(0x80FFFF); // light yellow: the dark caption
    const QImage onYellow = block.grab().toImage();
    EXPECT_GT(captionPixels(onYellow, false), 20);
    EXPECT_EQ(captionPixels(onYellow, true), 0);
}

TEST(ButtonPlus, TextColourTagAndToolTip) {
    ButtonPlus button(QStringLiteral("INFO"));
    button.resize(80, 25);
    button.setFaceColor(0xFFFFFF);
    button.setTextColor(QColor(0, 0, 0xFF));
    button.setTag(QStringLiteral("12.345-01"));
    // The tooltip keeps its trailing blanks, and the tag is stored apart from it.
    button.setToolTip(QStringLiteral("12.345-01  "));
    EXPECT_EQ(button.tag(), QStringLiteral("12.345-01"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("12.345-01  "));
    const QImage picture = button.grab().toImage();
    bool blueText = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Loose thresholds instead of exact blue accept antialiased text pixels.
            blueText = blueText || (pixel.blue() > 200 && pixel.red() < 120 && pixel.green() < 120);
        }
    EXPECT_TRUE(blueText);
}

TEST(ButtonPlus, MenuItemsReportTheirIndexAndKey) {
    ButtonPlus button(QStringLiteral("검색"));
    QSignalSpy clicks(&button, &ButtonPlus::menuItemClick);
    button.addMenuItem(QStringLiteral("셀 색상 바꾸기"), QStringLiteral("colour"));
    button.addMenuItem(QStringLiteral("Shuffle!"));
    button.addMenuItem(QStringLiteral("-"));
    button.addMenuItem(QStringLiteral("셀에 메모 & 넣기"), QStringLiteral("memo"));
    ASSERT_EQ(button.menuItemCount(), 4);
    // The "-" item becomes a separator yet still counts, so the fourth item is actions()[3].
    EXPECT_TRUE(button.dropMenu()->actions()[2]->isSeparator());
    EXPECT_EQ(button.menuItemCaption(4), QStringLiteral("셀에 메모 & 넣기"));

    // Triggering in reverse order checks that each action reports its own 1-based index and key;
    // an item added without a key reports an empty QString.
    button.dropMenu()->actions()[3]->trigger();
    button.dropMenu()->actions()[1]->trigger();
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0], QVariantList({4, QStringLiteral("memo")}));
    EXPECT_EQ(clicks[1], QVariantList({2, QString()}));

    button.setMenuItemCaption(2, QStringLiteral("섞기"));
    EXPECT_EQ(button.menuItemCaption(2), QStringLiteral("섞기"));
    button.clearMenu();
    EXPECT_EQ(button.menuItemCount(), 0);
    button.addMenuItem(QStringLiteral("다시"), QStringLiteral("again"));
    // After clearMenu numbering starts again at 1.
    button.dropMenu()->actions()[0]->trigger();
    EXPECT_EQ(clicks.last(), QVariantList({1, QStringLiteral("again")}));
}

TEST(ButtonPlus, AnyMouseButtonIsReportedWithItsPosition) {
    ButtonPlus split(QStringLiteral("강의명 검색"));
    split.resize(193, 25);
    // mouseButton carries the button, the modifiers and the x position, in that order.
    QSignalSpy presses(&split, &ButtonPlus::mouseButton);
    QSignalSpy clicks(&split, &QPushButton::clicked);
    QTest::mouseClick(&split, Qt::LeftButton, {}, QPoint(171, 10));
    QTest::mouseClick(&split, Qt::RightButton, Qt::ShiftModifier, QPoint(100, 10));
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(presses[0][2].toInt(), 171);
    EXPECT_EQ(presses[1][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(presses[1][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(presses[1][2].toInt(), 100);
    // Only the left click emits clicked; the right click is seen only through mouseButton.
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
