// The focus indicator, measured from the rendered pixels as a user sees them: the pixels that
// change when a control takes the focus from the keyboard must stand out from what they were
// at 3:1 at least, along at least half of an outline round the changed area.
#include <QComboBox>
#include <QImage>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cmath>
#include <memory>

#include "tests/ui/Fixture.h"
#include "ui/widgets/FocusStyle.h"
#include "ui/widgets/RadioGroup.h"

namespace tpcalc::test {
namespace {

double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Indicator {
    int strong = 0;     // changed pixels at 3:1 or more against what they were
    int perimeter = 0;  // half the outline of the changed area: its width plus its height
};

Indicator Measure(const QImage& before, const QImage& after) {
    Indicator result;
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
            if (a == b) continue;
            changed |= QRect(x, y, 1, 1);
            if (Contrast(a, b) >= 3) ++result.strong;
        }
    result.perimeter = changed.width() + changed.height();
    return result;
}

class FocusStyleTest : public UiFixture {
protected:
    // Tabs on until `w` has the focus (at most once round the window).
    static bool TabTo(QWidget* w) {
        for (int i = 0; i < 40 && !w->hasFocus() && QApplication::focusWidget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return w->hasFocus();
    }
    // The control drawn without and with the focus, moved by Tab: `away` holds it meanwhile.
    Indicator FocusOf(QWidget* control, QWidget* away) {
        EXPECT_TRUE(TabTo(away));
        const QImage before = control->grab().toImage();
        EXPECT_TRUE(TabTo(control));
        return Measure(before, control->grab().toImage());
    }
};

TEST_F(FocusStyleTest, EveryKindOfControlShowsItsFocusAtThreeToOne) {
    Steps(1, "10", 0, 0);
    const MainWindowControls& ui = mainWindow()->ui();
    MeasureDialog* existingPolesLine = DialogNamed("Form2");
    OpenDialog(existingPolesLine, 1);
    auto* length = existingPolesLine->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    length->clear();  // no selected text to tell the focus by
    auto* list = existingPolesLine->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* add = existingPolesLine->findChild<QPushButton*>(QStringLiteral("Button2"));
    const struct {
        const char* what;
        QWidget *control, *away;
    } dialogControls[] = {{"list", list, add}, {"length", length, list}, {"button", add, list}};
    for (const auto& c : dialogControls) {
        SCOPED_TRACE(c.what);
        const Indicator i = FocusOf(c.control, c.away);
        EXPECT_GE(i.strong, i.perimeter) << i.strong << " of the outline's " << 2 * i.perimeter << " pixels";
        EXPECT_GT(i.perimeter, 0);
    }

    existingPolesLine->close();
    ActivateMainWindow();
    const struct {
        const char* what;
        QWidget *control, *away;
    } mainControls[] = {
        {"measure radio button", ui.standardizedMeasures->Item(0), ui.newCalculation},
        {"button", ui.addMeasure, ui.standardizedMeasures->Item(0)},
    };
    for (const auto& c : mainControls) {
        SCOPED_TRACE(c.what);
        const Indicator i = FocusOf(c.control, c.away);
        EXPECT_GE(i.strong, i.perimeter) << i.strong << " of the outline's " << 2 * i.perimeter << " pixels";
        EXPECT_GT(i.perimeter, 0);
    }
}

// The program draws Fusion's group frame from its own copy of the picture: the same pixels.
TEST(FocusStyleFrame, AGroupsFrameIsFusionsOwn) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> focus(NewFocusStyle());
    ASSERT_EQ(static_cast<QProxyStyle*>(focus.get())
                  ->baseStyle()
                  ->name()
                  .compare(QLatin1String("fusion"), Qt::CaseInsensitive),
              0);
    const auto render = [](QStyle* style) {
        RadioGroup group(nullptr, QStringLiteral("RadioGroup1"), {QStringLiteral("0,4 кВ")}, 1);
        group.setStyle(style);
        group.resize(200, 60);
        return group.grab().toImage();
    };
    EXPECT_EQ(render(focus.get()), render(fusion.get()));
}

// An unchecked radio button's ring, from the rendered pixels: at 3:1 against the window on a
// dark palette; under the light one exactly Fusion's own.
TEST(FocusStyleRadio, AnUncheckedRingReadsOnADarkWindowAndIsFusionsOnALightOne) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> focus(NewFocusStyle());
    // The pixels of the radio's indicator, with its window colour round them.
    const auto render = [](QStyle* style, const QPalette& palette) {
        // As a desktop's palette reaches it: through the window it stands in.
        QWidget host;
        host.setStyle(style);
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        host.resize(120, 24);
        QRadioButton radio(QStringLiteral("0,4 кВ"), &host);
        radio.setStyle(style);
        radio.resize(120, 24);
        QStyleOptionButton option;
        option.initFrom(&radio);
        const QRect indicator = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &radio);
        return radio.grab().toImage().copy(indicator.adjusted(-1, -1, 1, 1));
    };
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    const QRgb window = dark.color(QPalette::Window).rgb();
    const auto strongest = [window](const QImage& image) {
        double best = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) best = std::max(best, Contrast(image.pixel(x, y), window));
        return best;
    };
    EXPECT_LT(strongest(render(fusion.get(), dark)), 3) << "the premise: Fusion's ring is faint there";
    EXPECT_GE(strongest(render(focus.get(), dark)), 3);
    const QPalette light = QApplication::palette();
    EXPECT_EQ(render(focus.get(), light), render(fusion.get(), light));
}

}  // namespace
}  // namespace tpcalc::test
