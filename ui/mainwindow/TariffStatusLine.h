#pragma once
// The calculation's tariff and its state, the permanent part of the main window's status
// bar: plain while its rates are in force, in a warning style when not, with 4.5:1
// contrast under light and dark palettes; a screen reader is told when it changes.
#include <QColor>
#include <QLabel>
#include <memory>

class QPalette;
class QTextDocument;

namespace tpcalc {

struct TariffStatus;

class TariffStatusLine : public QLabel {
    Q_OBJECT
public:
    // At most `maxWidth` wide, in as many lines as the text then needs.
    explicit TariffStatusLine(int maxWidth, QWidget* parent = nullptr);
    ~TariffStatusLine() override;

    void Show(const TariffStatus& status);
    bool Warning() const { return warning_; }

    // The size fitted to the text: the status bar's layout asks for it again and again, and
    // a word-wrapped label lays its text out anew for every answer.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Style();

    void Fit();

    int maxWidth_;
    bool warning_ = false;
    QSize fitted_;
    // The text laid out as the label lays it out, for its size and its picture.
    std::unique_ptr<QTextDocument> document_;
    QString documentText_;
};

// The warning's text and background colours for a palette: dark on light under a light
// one, light on dark under a dark one.
struct WarningColours {
    QColor text, background;
};
WarningColours WarningColoursFor(const QPalette& palette);

// The contrast ratio of two colours by WCAG 2 relative luminance: 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace tpcalc
