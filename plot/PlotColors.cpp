#include "plot/PlotColors.h"

#include "platform/ClassicControls.h"
#include "plot/EtchedFrame.h"
#include "plot/OptionTabStop.h"

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>

namespace {

struct ColorOption {
    const char *name;
    const char *caption;
    int left, top, width, height; // within the frame
    unsigned int color;           // 0x00BBGGRR
};

constexpr ColorOption kColorOptions[] = {
    {"Option7", "Black", 120, 240, 855, 360, 0x00000000},  {"Option8", "Red", 120, 600, 855, 360, 0x000000FF},
    {"Option9", "Green", 120, 960, 975, 360, 0x0000FF00},  {"Option10", "Blue", 960, 240, 855, 375, 0x00FF0000},
    {"Option11", "Magenta", 960, 600, 1095, 360, 0x00FF00FF}, {"Option12", "Cyan", 960, 960, 975, 360, 0x00FFFF00},
};

} // namespace

PlotColors::PlotColors(QWidget *window)
{
    // Unlike the rest of the window, the frame keeps the system's button face.
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    auto *frame = new EtchedFrame(QStringLiteral("Plot Color"), window);
    placeControl(frame, "Frame2", 12480, 2880, 2295, 1455);
    frame->setFont(sansSerif(8.25));
    setBackground(frame, buttonFace);
    // A group of its own for the keyboard too: Qt counts option buttons
    // anywhere below the window as the equation options' group, so tabbing
    // onto an equation would otherwise take the colours out of the tab order.
    auto *group = new QButtonGroup(frame);

    for (const ColorOption &entry : kColorOptions) {
        auto *option = new QRadioButton(QLatin1String(entry.caption), frame);
        placeControl(option, entry.name, entry.left, entry.top, entry.width, entry.height);
        option->setFont(sansSerif(8.25));
        option->setBackgroundRole(QPalette::Window);
        setBackground(option, buttonFace);
        group->addButton(option);
        m_options.push_back({option, bgrColor(entry.color)});
    }
    m_options.front().button->setChecked(true);
    QList<QRadioButton *> options;
    for (const Option &option : m_options)
        options.append(option.button);
    keepTabStopOnSelectedOption(options);
    selectOptionsRoundWithArrows(options);
}
