// Every dialog as laid out: its client size and screen position, and each control's
// geometry, character height and place in the tab order, against a table of its own;
// then Tab pressed through each variant's group as a keyboard user would.
#include <QApplication>
#include <QLabel>

#include "tests/ui/Fixture.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// Expected layout of one widget placed directly on a dialog. Controls of all the variants are
// listed, also those hidden at the time of the check, so rows of different groups overlap on
// purpose: Form2 has ComboBox1 at 61, 64 and ComboBox2 at 61, 63.
struct ControlRow {
    // The widget's object name, by which both tests look it up. It must be unique within its
    // dialog.
    const char* name;
    // Left, top, width and height: {61, 64, 385, 32} begins 61 from the left and 64 from the top,
    // 385 wide and 32 high. Values outside the client area are valid and are checked like the
    // others, such as a left edge of -4 in Form12 or Form4's edits at about 460 in a window 195
    // high.
    QRect geometry;  // client pixels
    // Compared with QFont::pixelSize, which gives -1 for a font sized in points, so a control must
    // have its font set in pixels to match.
    int fontPx;      // character height
    // Places run from 0 without gaps or repeats within a dialog, across all of its groups. The
    // rows need not follow them: in Form4, Edit2 has place 4 but is listed after Button4 with
    // place 11, which is why both tests sort before comparing. Two equal places would leave their
    // order to std::sort, which does not keep ties in sequence.
    int tab;         // place in the tab order, -1: takes no focus
};

// Expected layout of one dialog with the rows of its controls. The table is constant and lives as
// long as the program, so the tests may keep pointers to its rows.
struct DialogRow {
    const char* name;
    // QWidget::pos() of a window counts from the corner of its frame, so this includes the title
    // bar and borders, unlike the client size below.
    QPoint position;  // of the frame, on the screen
    QSize size;       // client area, or the outer size where outerSize
    // Set for Form3 alone, whose 610 x 266 includes the frame. Entering a client size there, or
    // setting the flag on another row, would compare two different measures.
    bool outerSize;
    // One row for every direct child widget, labels included. A control added to a dialog needs a
    // row here, or the count no longer matches.
    std::vector<ControlRow> controls;
};

// One control a row.
// clang-format off
const DialogRow kDialogs[] = {
    {"Form2", {277, 137}, {520, 219}, false,
     {
         {"Label3", {48, 9, 437, 24}, 19, -1},
         {"Label1", {168, 37, 182, 24}, 21, -1},
         {"ComboBox1", {61, 64, 385, 32}, 21, 0},
         {"Label2", {181, 96, 158, 24}, 21, -1},
         {"Edit1", {61, 120, 385, 32}, 21, 1},
         {"Button2", {61, 160, 385, 41}, 19, 2},
         {"Label4", {48, 9, 437, 24}, 19, -1},
         {"Label5", {168, 37, 182, 24}, 21, -1},
         {"ComboBox2", {61, 63, 385, 32}, 21, 3},
         {"Label6", {181, 96, 158, 24}, 21, -1},
         {"Edit2", {63, 120, 380, 32}, 21, 4},
         {"Button1", {64, 160, 379, 41}, 19, 5},
         {"Label7", {43, 8, 448, 24}, 19, -1},
         {"Label8", {168, 36, 182, 24}, 21, -1},
         {"ComboBox3", {61, 62, 385, 32}, 21, 6},
         {"Label9", {181, 96, 158, 24}, 21, -1},
         {"Edit3", {60, 120, 385, 32}, 21, 7},
         {"Button3", {60, 160, 385, 41}, 19, 8},
         {"Label10", {43, 8, 448, 24}, 19, -1},
         {"Label11", {167, 36, 182, 24}, 21, -1},
         {"ComboBox4", {61, 62, 385, 32}, 21, 9},
         {"Label12", {181, 95, 158, 24}, 21, -1},
         {"Edit4", {61, 121, 385, 32}, 21, 10},
         {"Button4", {60, 160, 385, 41}, 19, 11},
     }},
    {"Form6", {530, 131}, {560, 242}, false,
     {
         {"Label3", {28, 8, 515, 24}, 19, -1},
         {"Label1", {173, 33, 182, 24}, 21, -1},
         {"ComboBox1", {104, 64, 385, 32}, 21, 0},
         {"Label2", {187, 101, 158, 24}, 21, -1},
         {"Edit1", {103, 128, 385, 32}, 21, 1},
         {"Button2", {103, 177, 385, 41}, 19, 2},
         {"Label6", {27, 8, 515, 24}, 19, -1},
         {"Label4", {173, 34, 182, 24}, 21, -1},
         {"ComboBox2", {104, 64, 385, 32}, 21, 3},
         {"Label5", {186, 99, 158, 24}, 21, -1},
         {"Edit2", {104, 128, 385, 32}, 21, 4},
         {"Button1", {104, 176, 385, 41}, 19, 5},
     }},
    {"Form8", {430, 147}, {572, 218}, false,
     {
         {"Label3", {21, 8, 540, 24}, 19, -1},
         {"Label1", {197, 33, 182, 24}, 21, -1},
         {"ComboBox1", {92, 64, 385, 24}, 13, 0},
         {"Label2", {212, 90, 158, 24}, 21, -1},
         {"Edit1", {92, 120, 385, 32}, 21, 1},
         {"Button2", {92, 160, 385, 41}, 19, 2},
         {"Label6", {22, 8, 540, 24}, 19, -1},
         {"Label4", {199, 33, 182, 24}, 21, -1},
         {"ComboBox2", {95, 64, 385, 24}, 13, 3},
         {"Label5", {212, 89, 158, 24}, 21, -1},
         {"Edit2", {95, 120, 385, 32}, 21, 4},
         {"Button1", {95, 160, 385, 41}, 19, 5},
     }},
    {"Form10", {252, 103}, {616, 234}, false,
     {
         {"Label3", {17, 8, 589, 24}, 19, -1},
         {"Label1", {204, 36, 182, 24}, 21, -1},
         {"ComboBox1", {115, 64, 401, 28}, 16, 0},
         {"Label2", {218, 100, 158, 24}, 21, -1},
         {"Edit1", {115, 128, 401, 32}, 21, 1},
         {"Button2", {115, 176, 401, 41}, 19, 2},
         {"Label4", {8, 8, 600, 24}, 19, -1},
         {"Label5", {217, 34, 182, 24}, 21, -1},
         {"ComboBox2", {118, 63, 401, 28}, 16, 3},
         {"Label6", {231, 97, 158, 24}, 21, -1},
         {"Edit2", {122, 128, 393, 32}, 21, 4},
         {"Button1", {114, 176, 401, 41}, 19, 5},
     }},
    {"Form12", {347, 83}, {527, 222}, false,
     {
         {"Label3", {47, 8, 428, 24}, 19, -1},
         {"Label1", {171, 33, 182, 24}, 21, -1},
         {"ComboBox1", {62, 64, 401, 28}, 16, 0},
         {"Label2", {176, 98, 158, 24}, 21, -1},
         {"Edit1", {65, 124, 393, 32}, 21, 1},
         {"Button2", {65, 170, 393, 41}, 19, 2},
         {"Label4", {44, 8, 439, 24}, 19, -1},
         {"Label5", {178, 31, 182, 24}, 21, -1},
         {"ComboBox2", {65, 64, 401, 28}, 16, 3},
         {"Label6", {185, 97, 158, 24}, 21, -1},
         {"Edit2", {67, 122, 393, 32}, 21, 4},
         {"Button1", {67, 170, 393, 41}, 19, 5},
         {"Label7", {-4, 99, 626, 24}, 19, -1},
         {"Label8", {185, 32, 182, 24}, 21, -1},
         {"ComboBox3", {74, 62, 401, 28}, 16, 6},
         {"Label9", {190, 95, 158, 24}, 21, -1},
         {"Edit3", {74, 127, 401, 32}, 21, 7},
         {"Button3", {74, 170, 401, 41}, 19, 8},
         {"Label10", {-12, 85, 590, 24}, 19, -1},
         {"Label11", {171, 35, 182, 24}, 21, -1},
         {"ComboBox4", {77, 72, 401, 28}, 16, 9},
         {"Label12", {188, 103, 158, 24}, 21, -1},
         {"Edit4", {79, 130, 396, 32}, 21, 10},
         {"Button4", {82, 170, 393, 41}, 19, 11},
     }},
    {"Form16", {315, 117}, {501, 213}, false,
     {
         {"Label3", {39, 8, 411, 24}, 19, -1},
         {"Label1", {148, 33, 182, 24}, 21, -1},
         {"ComboBox1", {48, 62, 401, 28}, 16, 0},
         {"Label2", {160, 96, 158, 24}, 21, -1},
         {"Edit1", {50, 121, 396, 32}, 21, 1},
         {"Button2", {51, 162, 395, 41}, 19, 2},
         {"Label4", {36, 9, 422, 24}, 19, -1},
         {"Label5", {141, 34, 182, 24}, 21, -1},
         {"ComboBox2", {49, 59, 401, 28}, 16, 3},
         {"Label6", {153, 89, 158, 24}, 21, -1},
         {"Edit2", {50, 115, 397, 32}, 21, 4},
         {"Button1", {51, 155, 396, 41}, 19, 5},
         {"Label7", {42, 209, 590, 24}, 19, -1},
         {"Label8", {151, 34, 182, 24}, 21, -1},
         {"ComboBox3", {50, 61, 401, 28}, 16, 6},
         {"Label9", {165, 90, 158, 24}, 21, -1},
         {"Edit3", {50, 115, 397, 32}, 21, 7},
         {"Button3", {50, 155, 397, 41}, 19, 8},
         {"Label10", {14, 216, 626, 24}, 19, -1},
         {"Label11", {143, 32, 182, 24}, 21, -1},
         {"ComboBox4", {52, 58, 401, 28}, 16, 9},
         {"Label12", {152, 89, 158, 24}, 21, -1},
         {"Edit4", {52, 115, 393, 32}, 21, 10},
         {"Button4", {52, 154, 393, 41}, 19, 11},
     }},
    {"Form20", {733, 180}, {599, 217}, false,
     {
         {"Label7", {79, 3, 420, 24}, 19, -1},
         {"Label1", {199, 32, 182, 24}, 21, -1},
         {"ComboBox1", {104, 58, 401, 28}, 16, 0},
         {"Label2", {203, 89, 158, 24}, 21, -1},
         {"Edit1", {103, 115, 401, 32}, 21, 1},
         {"Button2", {103, 154, 401, 41}, 19, 2},
         {"Label8", {72, 3, 431, 24}, 19, -1},
         {"Label3", {205, 32, 182, 24}, 21, -1},
         {"ComboBox2", {104, 60, 401, 28}, 16, 3},
         {"Label4", {208, 87, 158, 24}, 21, -1},
         {"Edit2", {104, 116, 401, 32}, 21, 4},
         {"Button1", {104, 158, 401, 41}, 19, 5},
         {"Label9", {0, 2, 565, 24}, 19, -1},
         {"Label5", {200, 27, 182, 24}, 21, -1},
         {"ComboBox3", {104, 56, 401, 28}, 16, 6},
         {"Label6", {208, 91, 158, 24}, 21, -1},
         {"Edit3", {104, 117, 401, 32}, 21, 7},
         {"Button3", {104, 163, 401, 41}, 19, 8},
         {"Label12", {4, 2, 576, 24}, 19, -1},
         {"Label10", {196, 27, 182, 24}, 21, -1},
         {"ComboBox4", {100, 56, 401, 28}, 16, 9},
         {"Label11", {204, 91, 158, 24}, 21, -1},
         {"Edit4", {100, 117, 401, 32}, 21, 10},
         {"Button4", {100, 163, 401, 41}, 19, 11},
     }},
    {"Form3", {787, 178}, {610, 266}, true,
     {
         {"Label7", {31, 23, 543, 24}, 19, -1},
         {"Label1", {213, 47, 182, 24}, 21, -1},
         {"ComboBox1", {118, 73, 401, 28}, 16, 0},
         {"Label2", {217, 104, 158, 24}, 21, -1},
         {"Edit1", {117, 130, 401, 32}, 21, 1},
         {"Button2", {117, 169, 401, 41}, 19, 2},
         {"Label8", {24, 26, 554, 24}, 19, -1},
         {"Label3", {219, 47, 182, 24}, 21, -1},
         {"ComboBox2", {118, 75, 401, 28}, 16, 3},
         {"Label4", {222, 102, 158, 24}, 21, -1},
         {"Edit2", {118, 131, 401, 32}, 21, 4},
         {"Button1", {118, 173, 401, 41}, 19, 5},
         {"Label9", {9, -2, 568, 48}, 19, -1},
         {"Label5", {225, 46, 182, 24}, 21, -1},
         {"ComboBox3", {120, 75, 401, 28}, 16, 6},
         {"Label6", {224, 110, 158, 24}, 21, -1},
         {"Edit3", {120, 136, 401, 32}, 21, 7},
         {"Button3", {120, 182, 401, 41}, 19, 8},
         {"Label12", {6, -1, 579, 50}, 19, -1},
         {"Label10", {212, 45, 182, 24}, 21, -1},
         {"ComboBox4", {116, 74, 401, 28}, 16, 9},
         {"Label11", {220, 109, 158, 24}, 21, -1},
         {"Edit4", {116, 135, 401, 32}, 21, 10},
         {"Button4", {116, 181, 401, 41}, 19, 11},
     }},
    {"Form4", {450, 122}, {527, 195}, false,
     {
         {"Label1", {165, 59, 182, 24}, 21, -1},
         {"Label2", {201, 420, 158, 24}, 21, -1},
         {"Label7", {47, 504, 493, 48}, 19, -1},
         {"ComboBox1", {70, 85, 401, 28}, 16, 0},
         {"Edit1", {69, 462, 401, 32}, 21, 1},
         {"Button2", {69, 125, 401, 41}, 19, 2},
         {"Label8", {104, 10, 321, 31}, 19, -1},
         {"Label3", {167, 55, 182, 24}, 21, -1},
         {"ComboBox2", {66, 83, 401, 28}, 16, 3},
         {"Button1", {66, 125, 401, 41}, 19, 5},
         {"Label9", {40, 7, 441, 34}, 19, -1},
         {"Label5", {163, 52, 182, 24}, 21, -1},
         {"ComboBox3", {67, 81, 401, 28}, 16, 6},
         {"Button3", {67, 132, 401, 41}, 19, 8},
         {"Label12", {39, 7, 451, 33}, 19, -1},
         {"Label10", {159, 53, 182, 24}, 21, -1},
         {"ComboBox4", {63, 82, 401, 28}, 16, 9},
         {"Button4", {63, 133, 401, 41}, 19, 11},
         {"Label4", {218, 374, 158, 24}, 21, -1},
         {"Edit2", {66, 459, 401, 32}, 21, 4},
         {"Label6", {195, 356, 158, 24}, 21, -1},
         {"Edit3", {67, 462, 401, 32}, 21, 7},
         {"Label11", {207, 389, 158, 24}, 21, -1},
         {"Edit4", {63, 463, 401, 32}, 21, 10},
     }},
    {"Form5", {434, 157}, {742, 169}, false,
     {
         {"Label1", {294, 6, 170, 24}, 19, -1},
         {"Label2", {278, 38, 182, 24}, 21, -1},
         {"ComboBox1", {178, 63, 401, 28}, 16, 0},
         {"Button1", {177, 99, 401, 41}, 19, 1},
         {"Label3", {16, 8, 713, 24}, 19, -1},
         {"Label4", {291, 37, 182, 24}, 21, -1},
         {"ComboBox2", {176, 63, 411, 28}, 16, 2},
         {"Button2", {176, 99, 410, 41}, 19, 3},
     }},
    {"Form7", {419, 230}, {625, 146}, false,
     {
         {"Label1", {24, 8, 573, 24}, 19, -1},
         {"Label5", {223, 34, 182, 24}, 21, -1},
         {"ComboBox1", {144, 64, 361, 32}, 19, 0},
         {"Button1", {144, 104, 361, 33}, 19, 1},
         {"Label2", {8, 7, 609, 24}, 19, -1},
         {"Label3", {210, 33, 182, 24}, 21, -1},
         {"ComboBox2", {131, 63, 361, 32}, 19, 2},
         {"Button2", {131, 103, 361, 33}, 19, 3},
         {"Label4", {8, 7, 584, 24}, 19, -1},
         {"Label6", {223, 33, 182, 24}, 21, -1},
         {"ComboBox3", {144, 63, 361, 32}, 19, 4},
         {"Button3", {144, 103, 361, 33}, 19, 5},
         {"Label7", {2, 6, 620, 24}, 19, -1},
         {"Label8", {207, 29, 182, 24}, 21, -1},
         {"ComboBox4", {128, 59, 361, 32}, 19, 6},
         {"Button4", {128, 99, 361, 33}, 19, 7},
     }},
    {"Form9", {450, 223}, {637, 143}, false,
     {
         {"Label1", {136, 8, 382, 24}, 19, -1},
         {"Label2", {216, 32, 182, 24}, 19, -1},
         {"ComboBox1", {138, 58, 353, 32}, 19, 0},
         {"Button1", {137, 96, 353, 41}, 19, 1},
         {"Label3", {136, 6, 382, 24}, 19, -1},
         {"Label4", {217, 30, 182, 24}, 19, -1},
         {"ComboBox2", {139, 56, 353, 32}, 19, 2},
         {"Button2", {138, 94, 353, 41}, 19, 3},
         {"Label5", {136, 6, 382, 24}, 19, -1},
         {"Label6", {215, 30, 182, 24}, 19, -1},
         {"ComboBox3", {137, 56, 353, 32}, 19, 4},
         {"Button3", {136, 94, 353, 41}, 19, 5},
         {"Label7", {137, 6, 382, 24}, 19, -1},
         {"Label8", {220, 30, 182, 24}, 19, -1},
         {"ComboBox4", {142, 56, 353, 32}, 19, 6},
         {"Button4", {141, 94, 353, 41}, 19, 7},
     }},
    {"Form11", {503, 207}, {560, 156}, false,
     {
         {"Label1", {137, 3, 272, 30}, 19, -1},
         {"Label2", {199, 41, 182, 24}, 19, -1},
         {"ComboBox1", {121, 67, 353, 32}, 19, 0},
         {"Button1", {120, 105, 353, 41}, 19, 1},
         {"Label3", {139, 3, 270, 30}, 19, -1},
         {"Label4", {203, 41, 182, 24}, 19, -1},
         {"ComboBox2", {125, 67, 353, 32}, 19, 2},
         {"Button2", {124, 105, 353, 41}, 19, 3},
         {"Label5", {143, 7, 296, 31}, 19, -1},
         {"Label6", {205, 40, 182, 24}, 19, -1},
         {"ComboBox3", {127, 66, 353, 32}, 19, 4},
         {"Button3", {126, 104, 353, 41}, 19, 5},
         {"Label7", {139, 3, 263, 24}, 19, -1},
         {"Label8", {196, 39, 182, 24}, 19, -1},
         {"ComboBox4", {118, 65, 353, 32}, 19, 6},
         {"Button4", {117, 103, 353, 41}, 19, 7},
     }},
};
// clang-format on

using DialogGeometry = UiFixture;

// Opens each dialog once and compares it in three steps: the window itself, then every control
// against its row, then the focus chain against the tab places collected on the way. Most
// mismatches are expectations, so one run reports many of them; a missing dialog or control is an
// assertion and ends the whole test, later dialogs included.
TEST_F(DialogGeometry, EveryDialogAndControlWhereTheTableSays) {
    for (const DialogRow& d : kDialogs) {
        // The loops make many identical checks, so the dialog's name, and further down the
        // control's, is attached to each failure.
        SCOPED_TRACE(d.name);
        MeasureDialog* dialog = DialogNamed(d.name);
        ASSERT_NE(dialog, nullptr);
        // Variant 1 is enough here. Geometry, font and focus policy can be read from hidden
        // controls too, so the other groups are checked without being shown.
        OpenDialog(dialog, 1);
        EXPECT_EQ(dialog->pos(), d.position);
        // size() leaves the frame out and frameGeometry() includes it, so the flag picks the
        // measure in which the row is written.
        EXPECT_EQ(d.outerSize ? dialog->frameGeometry().size() : dialog->size(), d.size);
        // The lookups below find a row without a widget; this count finds a widget without a row.
        // Only direct children are counted, because lists and edits may have widgets of their own
        // inside them.
        EXPECT_EQ(dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), qsizetype(d.controls.size()));

        // Holds pointers into the table, so sorting it leaves the rows as they are written.
        std::vector<const ControlRow*> tabOrder;
        for (const ControlRow& c : d.controls) {
            SCOPED_TRACE(c.name);
            auto* w = dialog->findChild<QWidget*>(Text(c.name), Qt::FindDirectChildrenOnly);
            // Must end the test, since the pointer is used straight away.
            ASSERT_NE(w, nullptr);
            // A one-line label widens to its text where the stand-in font is wider.
            const bool widens = qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->wordWrap();
            // Only the width may grow, never the position or the height. A one-line label of table
            // width 437 whose text needs 450 is expected at 450, and one that needs 400 stays at
            // 437. Word-wrapped labels and all other controls must have exactly the table's width.
            const QRect expected(
                c.geometry.topLeft(),
                QSize(widens ? std::max(c.geometry.width(), w->sizeHint().width()) : c.geometry.width(),
                      c.geometry.height()));
            // A child's geometry is relative to its parent, and these are direct children, so both
            // sides are in the dialog's client pixels.
            EXPECT_EQ(w->geometry(), expected);
            EXPECT_EQ(w->font().pixelSize(), c.fontPx);
            // Checked in both directions: a control with a place must accept Tab, and one with -1,
            // as the labels have, must not.
            EXPECT_EQ(bool(w->focusPolicy() & Qt::TabFocus), c.tab >= 0);
            // Controls that take no focus are left out, or their -1 would sort them ahead of the
            // first real stop.
            if (c.tab >= 0) tabOrder.push_back(&c);
        }
        // Puts the collected rows into focus order, which can differ from the order in which they
        // are listed.
        std::sort(tabOrder.begin(), tabOrder.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
        // The focus chain runs through the controls in their tab order.
        QStringList expected, chain;
        for (const ControlRow* c : tabOrder) expected << Text(c->name);
        // The walk may begin at any point of the ring, but beginning at place 0 makes the
        // collected names line up with the expected list without rotating it.
        QWidget* w = dialog->findChild<QWidget*>(expected.value(0), Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        // The condition comes last because the walk begins on the very control that ends it;
        // tested first, it would stop before collecting anything. Qt's focus chain is a ring, so
        // following it leads back to the start.
        do {
            // The ring also passes through the dialog itself, labels and inner widgets of
            // controls. Only widgets that accept Tab and are named in the table are collected.
            // Hidden controls stay in the ring, so one walk covers the groups of all variants.
            if ((w->focusPolicy() & Qt::TabFocus) && expected.contains(w->objectName())) chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w->objectName() != expected.value(0));
        // Both lists must agree in length and order. For Form5 that is ComboBox1, Button1,
        // ComboBox2, Button2.
        EXPECT_EQ(chain, expected);
        dialog->close();
    }
}

// In each variant the focus goes round the group's visible controls, list, edit and
// button, in their tab order, both ways.
TEST_F(DialogGeometry, TabGoesRoundTheShownGroupInTheTableOrder) {
    // Unlike the walk along the chain above, this presses real keys, so only the controls on show
    // can be reached and each variant needs an opening of its own.
    for (const DialogRow& d : kDialogs) {
        MeasureDialog* dialog = DialogNamed(d.name);
        // Variants count from 1 to the number of groups in the dialog's own data, so a group added
        // there is tried without a change here, provided its code follows on from the last.
        for (int variant = 1; variant <= static_cast<int>(dialog->table().groups.size()); ++variant) {
            SCOPED_TRACE(std::string(d.name) + " variant " + std::to_string(variant));
            OpenDialog(dialog, variant);
            std::vector<const ControlRow*> stops;
            // isVisible() is true only while the dialog itself is open, so the stops are gathered
            // after opening it. It tells whether a control is shown, not whether it lies within
            // the client area, so one placed below the window's edge can still count as a stop.
            for (const ControlRow& c : d.controls)
                if (c.tab >= 0 && dialog->findChild<QWidget*>(Text(c.name))->isVisible()) stops.push_back(&c);
            // Needed for dialogs such as Form4, whose edits are listed after the buttons although
            // their tab places come before them.
            std::sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
            // The code below takes the first stop without checking that there is one.
            ASSERT_FALSE(stops.empty());
            QStringList expected, backwards;
            // Focus begins on stop 0, so the first Tab lands on stop 1 and the last one wraps
            // round to 0. Form6 at variant 1 has the stops ComboBox1, Edit1, Button2 and therefore
            // expects Edit1, Button2, ComboBox1.
            for (std::size_t i = 1; i <= stops.size(); ++i) expected << Text(stops[i % stops.size()]->name);
            // Going back from stop 0 wraps to the last stop first: Button2, Edit1, ComboBox1 in
            // the same example. The index is unsigned, so it is tested and lowered in one step;
            // with three stops the body sees 2, 1, 0 and ends without passing below zero.
            for (std::size_t i = stops.size(); i-- > 0;) backwards << Text(stops[i]->name);

            // Focus is placed explicitly, so the result does not depend on which control the
            // dialog focuses when it opens.
            dialog->findChild<QWidget*>(Text(stops[0]->name))->setFocus();
            QStringList visited;
            // As many presses as there are stops make exactly one round. An extra stop, a skipped
            // one or a missing wrap at the end all change the list of names.
            for (std::size_t i = 0; i < stops.size(); ++i) {
                // The focused widget is asked for again at each press, because the key has to go
                // to the control that the previous press reached, as it would from a keyboard.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << QApplication::focusWidget()->objectName();
            }
            EXPECT_EQ(visited, expected);
            // Only the names are cleared. The focus stays where the forward round ended, on stop
            // 0, and that is the starting point the backward list assumes.
            visited.clear();
            for (std::size_t i = 0; i < stops.size(); ++i) {
                // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so that is the key
                // sent here and not Key_Tab.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                visited << QApplication::focusWidget()->objectName();
            }
            EXPECT_EQ(visited, backwards);
            // Closing hides this variant's group. If the dialog stayed open, the next variant
            // would appear beside it and the stops of both groups would be gathered together.
            dialog->close();
        }
    }
}

}  // namespace
}  // namespace tpcalc::test
