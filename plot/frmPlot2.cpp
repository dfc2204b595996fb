#include "plot/frmPlot2.h"

#include "curves/core/PlotGrid.h"
#include "curves/core/PlotMapping.h"
#include "curves/core/PlotModel.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "pictures/PlotPicture.h"
#include "platform/Announcer.h"
#include "platform/ClassicControls.h"
#include "platform/core/NumberText.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Twips.h"
#include "platform/KurvexApplication.h"
#include "plot/CurveSoundCommands.h"
#include "plot/LineShape.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotColors.h"
#include "plot/PlotContextMenu.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotExplorer.h"
#include "plot/PlotNotices.h"
#include "plot/PlotPictureCommands.h"
#include "plot/PlotWindowColor.h"
#include "plot/RedLines.h"
#include "words/core/LivePlotDescription.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Controls hidden or unable to take the focus are passed over.
constexpr const char *kTabOrder[] = {
    "Command2", "Text5",    "Text6",    "cmdClear", "Command4", "Text7",   "Text8",   "Text9",
    "Command5", "Text10",   "Text11",   "Text12",   "Command7", "Text15",  "Text16",  "Text17",
    "Text18",   "Command8", "Command9", "Text19",   "Text20",   "Text21",  "Option1", "Option2",
    "Option3",  "Option4",  "Option5",  "Option6",  "VScroll1", "HScroll1", "Text1",  "Text2",
    "Option7",  "Option8",  "Option9",  "Option10", "Option11", "Option12", "Command1", "plotCanvas",
};

} // namespace

frmPlot2::frmPlot2(Platform &platform, Windows &windows)
    : ChildWindow("frmPlot2", QStringLiteral("Plot"), {.design = QRect(0, 0, 9135, 5205), .maximized = true}),
      m_platform(platform),
      m_model(new PlotModel(this)),
      m_description(new LivePlotDescription(*m_model, m_model))
{
    setBackground(this, kPlotWindowColor);
    setFont(sansSerif(13.5, {.bold = true}));
    buildMenu(windows);
    LineShape *plusFifteenTick = buildGrid();
    m_panels = std::make_unique<EquationPanels>(this);
    m_colors = std::make_unique<PlotColors>(this);
    m_announcer = new Announcer(this);
    m_redLines = new RedLines(
        this, plusFifteenTick, [this](const QRect &band) { erasePlot(band); }, *m_announcer);
    m_redLines->tellCrossingsOf(m_model->curves());
    // Created last among the painted items, so plots lie above all of them.
    m_canvas = new PlotCanvas(this);
    m_contextMenu = new PlotContextMenu(this);
    // Each follows the model: nothing here tells them of a change by hand.
    new PlotNotices(*m_model, *m_announcer, this);
    m_pictureCommands = new PlotPictureCommands(*this, m_model->curves(), *m_contextMenu, m_platform.desktop);
    m_sound = new CurveSoundCommands(this, *m_model, platform.desktop);
    m_explorer = new PlotExplorer(m_canvas, *m_model, *m_sound, *m_announcer);
    m_contextMenu->addSeparator();
    m_contextMenu->addCommands(m_sound->actions());
    m_contextMenu->addSeparator();
    m_contextMenu->addCommand("mnuDescribePlot", QStringLiteral("Describe Plot"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
                              [&windows] { windows.open(Form::PlotDescription); });
    m_contextMenu->addCommand("mnuExplorePlot", QStringLiteral("Explore Plot"), QKeySequence(Qt::Key_F6),
                              [this] { m_canvas->setFocus(Qt::ShortcutFocusReason); });
    raiseWindowedControls();
    setFocusOrder();
    connectControls();
    // Load reaction: the panels open on "Line" and the colours on "Black",
    // the colour PlotColor starts with.
    m_panels->Command2->setFocus();
}

void frmPlot2::connectControls()
{
    for (const EquationPanels::Option &option : m_panels->options()) {
        connect(option.button, &QRadioButton::toggled, this, [this, equation = option.equation](bool checked) {
            if (checked)
                OptionClicked(equation);
        });
    }
    for (const PlotColors::Option &option : m_colors->options()) {
        connect(option.button, &QRadioButton::toggled, this, [this, color = option.color](bool checked) {
            if (checked)
                PlotColor = color;
        });
    }
    connect(m_panels->Command2, &QPushButton::clicked, this, &frmPlot2::Command2Clicked);
    connect(m_panels->Command4, &QPushButton::clicked, this, &frmPlot2::Command4Clicked);
    connect(m_panels->Command5, &QPushButton::clicked, this, &frmPlot2::Command5Clicked);
    connect(m_panels->Command9, &QPushButton::clicked, this, &frmPlot2::Command9Clicked);
    connect(m_panels->Command7, &QPushButton::clicked, this, &frmPlot2::Command7Clicked);
    connect(m_panels->Command8, &QPushButton::clicked, this, &frmPlot2::Command8Clicked);
    connect(m_panels->cmdClear, &QPushButton::clicked, this, &frmPlot2::cmdClearClicked);
}

frmPlot2::~frmPlot2() = default;

const PlottedCurves &frmPlot2::plotted() const { return m_model->curves(); }

QList<QAction *> frmPlot2::soundCommands() const { return m_sound->actions(); }

void frmPlot2::setFocusOrder()
{
    // The red lines' controls are found by name like all the others.
    QWidget *previous = nullptr;
    for (const char *name : kTabOrder) {
        QWidget *control = findChild<QWidget *>(QLatin1String(name));
        // The toolkit leaves a control that never takes the focus out of the order.
        if (!control || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void frmPlot2::raiseWindowedControls()
{
    // Buttons, boxes, option buttons, frames and scroll bars lie above
    // everything painted: labels, line shapes and plots.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel *>(child) && !qobject_cast<LineShape *>(child) && child != m_canvas)
            child->raise();
    }
}

void frmPlot2::buildMenu(Windows &windows)
{
    const auto opener = [&windows](Form form) { return [&windows, form] { windows.open(form); }; };
    addMenuCommand("mnuLine", QStringLiteral("Line Help"), opener(Form::LineHelp));
    addMenuCommand("mnuHyp", QStringLiteral("Hyberbola Help"), opener(Form::HyperbolaHelp));
    addMenuCommand("mnuCubic", QStringLiteral("Cubic Help"), opener(Form::CubicHelp));
    addMenuCommand("mnuCircle", QStringLiteral("Circle Help"), opener(Form::CircleHelp));
    addMenuCommand("mnuEllipse", QStringLiteral("Ellipse Help"), opener(Form::EllipseHelp));
    addMenuCommand("mnuParab", QStringLiteral("Parabola Help"), opener(Form::ParabolaHelp));
    addMenuCommand("mnuExit", QStringLiteral("Exit"), [&windows] {
        windows.close(Form::Plot);
        windows.open(Form::Welcome);
    });
}

LineShape *frmPlot2::buildGrid()
{
    for (const TickLabel &tick : tickLabels())
        addLabel(this, tick.name, QString::fromLatin1(tick.text), tick.left, tick.top, tick.width,
                 kTickLabelHeight, sansSerif(8.25), kPlotWindowColor);
    auto *plusFifteenTick = new LineShape(this, "Line30", palette().color(QPalette::WindowText));
    plusFifteenTick->setEnds(kPlusFifteenTickX, 3360, kPlusFifteenTickX, 3660);
    return plusFifteenTick;
}

void frmPlot2::paintEvent(QPaintEvent *event)
{
    // The axes and ticks lie lowest: everything else is a widget above them.
    // Each step of the trace repaints two small boxes: only the lines there.
    QPainter painter(this);
    paintGridLines(painter, palette().color(QPalette::WindowText), event->rect());
}

void frmPlot2::resizeEvent(QResizeEvent *)
{
    m_canvas->setGeometry(rect());
}

void frmPlot2::mousePressEvent(QMouseEvent *event)
{
    // The plot lets clicks through to the window.
    if (event->button() != Qt::LeftButton || !m_explorer->clickAt(event->position().toPoint()))
        ChildWindow::mousePressEvent(event);
}

void frmPlot2::contextMenuEvent(QContextMenuEvent *event)
{
    m_contextMenu->open(event);
}

void frmPlot2::erasePlot(const QRect &area)
{
    m_canvas->erase(area);
    // The pixel a point's dot was stamped on, as the drawing rounds it.
    const auto lost = [&area](QPointF point) {
        const QPointF pixel = twipsPointF(MapPointToScreen(point.x(), point.y()));
        const double column = std::floor(pixel.x() + 0.5);
        const double row = std::floor(pixel.y() + 0.5);
        return column >= area.left() && column <= area.right() && row >= area.top() && row <= area.bottom();
    };
    m_model->markErased(lost);
}

void frmPlot2::uncover(const QRect &area)
{
    erasePlot(area);
}

void frmPlot2::OptionClicked(Equation equation)
{
    // What was plotted where panel controls appear or disappear is lost.
    for (const QRect &area : m_panels->show(equation))
        erasePlot(area);
}

void frmPlot2::plotThroughPointFile(const Curve &curve)
{
    const AppDirectory &folder = m_platform.appDirectory;
    try {
        // Another copy of the program in the same folder must not replace
        // the file between the writing and the reading back.
        const FileLock pointFileLock = m_platform.files.lockAgainstOtherCopies(folder.writePath(kPointFileName));
        SampleCurve(m_platform.files, folder.writePath(kPointFileName), curve);
        PlottedPoints plotted =
            PlotPointFile(m_platform.files, folder.readPath(kPointFileName), PlotColor, m_canvas->layer());
        m_canvas->update(plotted.changed);
        remember(curve, std::move(plotted.points));
    } catch (const RuntimeError &error) {
        // Reported rather than fatal: what the learner typed and drew stays.
        m_sound->stop();
        m_platform.desktop.showMessage(QCoreApplication::applicationName(), error.message());
    } catch (...) {
        m_sound->stop();
        KurvexApplication::failWithCurrentException();
    }
}

void frmPlot2::remember(const Curve &curve, std::vector<QPointF> points)
{
    m_model->add({curve, colorName(), PlotColor.rgb() & 0xFFFFFFu, std::move(points)});
}

QString frmPlot2::colorName() const
{
    for (const PlotColors::Option &option : m_colors->options()) {
        if (option.color == PlotColor)
            return option.button->text().toLower();
    }
    return PlotColor.name();
}

Curve frmPlot2::pressed(Equation equation) const
{
    // The boxes' values at the moment of the press.
    std::vector<double> values;
    for (const QLineEdit *box : m_panels->boxes(equation))
        values.push_back(readLeadingNumber(QStringView(box->text())));
    return curveFromBoxes(equation, values);
}

void frmPlot2::Command2Clicked() { plotThroughPointFile(pressed(Equation::Line)); }

void frmPlot2::Command5Clicked() { plotThroughPointFile(pressed(Equation::Parabola)); }

void frmPlot2::Command9Clicked() { plotThroughPointFile(pressed(Equation::Cubic)); }

void frmPlot2::Command7Clicked() { plotThroughPointFile(pressed(Equation::Ellipse)); }

void frmPlot2::Command8Clicked() { plotThroughPointFile(pressed(Equation::Hyperbola)); }

void frmPlot2::Command4Clicked()
{
    try {
        const Curve curve = pressed(Equation::Circle);
        const auto &circle = std::get<CircleParameters>(curve.parameters);
        m_canvas->update(PlotCircle(circle, PlotColor, m_canvas->layer()));
        // Heard as its upper and lower halves, like an ellipse.
        remember(curve, SampleCircleHalves(circle));
    } catch (...) {
        KurvexApplication::failWithCurrentException();
    }
}

void frmPlot2::cmdClearClicked()
{
    m_canvas->erase(rect());
    m_model->clear();
}
