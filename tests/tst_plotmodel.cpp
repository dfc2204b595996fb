// The plot's one model: every change is told once, to every observer, and
// what follows it (the description) is never stale.
#include "curves/core/PlotModel.h"
#include "words/core/LivePlotDescription.h"
#include "words/core/PlotDescription.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const Curve kDiagonal{Equation::Line, LineParameters{1, 0}};
const Curve kUnitCircle{Equation::Circle, CircleParameters{0, 0, 1}};

PlottedCurve pressed(const Curve &curve, const QString &color, std::uint32_t rgb)
{
    return {curve, color, rgb, {QPointF(-1, -1), QPointF(0, 0), QPointF(1, 1)}};
}

// A step a learner takes on the plot.
enum class Step { PressLineBlack, PressLineRed, PressCircle, Clear, EraseAll, EraseNothing };

void take(PlotModel &model, Step step)
{
    switch (step) {
    case Step::PressLineBlack: model.add(pressed(kDiagonal, u"black"_s, 0x000000)); break;
    case Step::PressLineRed: model.add(pressed(kDiagonal, u"red"_s, 0xFF0000)); break;
    case Step::PressCircle: model.add(pressed(kUnitCircle, u"blue"_s, 0x0000FF)); break;
    case Step::Clear: model.clear(); break;
    case Step::EraseAll: model.markErased([](QPointF) { return true; }); break;
    case Step::EraseNothing: model.markErased([](QPointF) { return false; }); break;
    }
}

using Steps = QList<Step>;
using Changes = QList<PlotChange>;

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(PlotChange)

class TestPlotModel : public QObject {
    Q_OBJECT

private slots:
    void changesAreTold_data();
    void changesAreTold();
    void latestIsThePressNotTheLastListed();
    void descriptionFollowsEveryChange();
    void descriptionKeptOverManyPresses();
};

void TestPlotModel::changesAreTold_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Changes>("told");
    // The colour of the latest press's curve, "" when there is none.
    QTest::addColumn<QString>("latest");

    using enum Step;
    QTest::newRow("nothing yet") << Steps{} << Changes{} << QString();
    QTest::newRow("a press") << Steps{PressLineBlack} << Changes{PlotChange::Added} << u"black"_s;
    QTest::newRow("clear") << Steps{PressLineBlack, Clear} << Changes{PlotChange::Added, PlotChange::Cleared}
                           << QString();
    QTest::newRow("erasing is told once, erasing nothing never")
        << Steps{PressCircle, EraseAll, EraseAll, EraseNothing}
        << Changes{PlotChange::Added, PlotChange::Erased} << u"blue"_s;
    QTest::newRow("the same press again is told as a press")
        << Steps{PressLineBlack, PressLineBlack} << Changes{PlotChange::Added, PlotChange::Added} << u"black"_s;
}

void TestPlotModel::changesAreTold()
{
    QFETCH(Steps, steps);
    QFETCH(Changes, told);
    QFETCH(QString, latest);

    PlotModel model;
    QSignalSpy spy(&model, &PlotModel::changed);
    for (Step step : steps)
        take(model, step);
    Changes heard;
    for (const QList<QVariant> &signal : spy)
        heard << signal.front().value<PlotChange>();
    QCOMPARE(heard, told);
    const PlottedCurve *pressed = model.curves().latest();
    QCOMPARE(pressed ? pressed->colorName : QString(), latest);
}

void TestPlotModel::latestIsThePressNotTheLastListed()
{
    // The line in black, then in red, then in black again: the plot lists
    // the black line once, first, but the latest press drew it black.
    PlotModel model;
    for (Step step : {Step::PressLineBlack, Step::PressLineRed, Step::PressLineBlack})
        take(model, step);
    QCOMPARE(model.curves().curves().size(), 2u);
    QCOMPARE(model.curves().latest()->colorName, u"black"_s);
    QCOMPARE(model.curves().latest(), &model.curves().curves().front());
}

void TestPlotModel::descriptionFollowsEveryChange()
{
    PlotModel model;
    LivePlotDescription description(model);
    QSignalSpy spy(&description, &LivePlotDescription::changed);
    QCOMPARE(description.text(), kNothingPlotted);
    for (Step step : {Step::PressLineBlack, Step::PressCircle, Step::EraseAll, Step::Clear, Step::PressLineRed}) {
        take(model, step);
        // Written once per change, and as the plot now is.
        QCOMPARE(description.text(), describePlot(model.curves()));
        QCOMPARE(spy.takeFirst().front().toString(), description.text());
        QVERIFY(spy.isEmpty());
    }
}

// What the description keeps from one press to the next (each curve's words,
// where each pair meets, which the plot keeps for the trace too) gives the
// words a description written afresh gives, as curves come and leave those
// told in full: afresh, from a plot that the same steps make anew.
void TestPlotModel::descriptionKeptOverManyPresses()
{
    PlotModel model;
    LivePlotDescription description(model);
    std::vector<std::function<void(PlottedCurves &)>> steps;
    const auto step = [&](std::function<void(PlottedCurves &)> change) {
        steps.push_back(change);
        PlottedCurves afresh;
        for (const auto &replayed : steps)
            replayed(afresh);
        QCOMPARE(description.text(), describePlot(afresh));
    };
    const auto press = [&](const Curve &curve, const QString &color, std::uint32_t rgb) {
        model.add(pressed(curve, color, rgb));
        step([=](PlottedCurves &plot) { plot.add(pressed(curve, color, rgb)); });
    };
    const auto clear = [&] {
        take(model, Step::Clear);
        step([](PlottedCurves &plot) { plot.clear(); });
    };
    // Then other curves where the cleared ones were: nothing kept of those.
    press({Equation::Line, LineParameters{3, 0}}, u"black"_s, 0x000000);
    press({Equation::Circle, CircleParameters{0, 0, 3}}, u"red"_s, 0xFF0000);
    clear();
    // Lines through the origin, all meeting there, and circles around it
    // meeting them, in two colours; two lines alike but for their last digits.
    for (int i = 1; i <= 14; ++i) {
        press({Equation::Line, LineParameters{i * 0.5, 0}}, u"black"_s, 0x000000);
        press({Equation::Circle, CircleParameters{0, 0, i * 0.25}}, u"red"_s, 0xFF0000);
    }
    press({Equation::Line, LineParameters{7.0000001, 0}}, u"black"_s, 0x000000);
    press({Equation::Line, LineParameters{0.5, 0}}, u"black"_s, 0x000000); // drawn over the first
    press({Equation::Line, LineParameters{0.5, 0}}, u"red"_s, 0xFF0000);
    take(model, Step::EraseAll);
    step([](PlottedCurves &plot) { plot.markErased([](QPointF) { return true; }); });
    clear();
    press({Equation::Line, LineParameters{-1, 0}}, u"black"_s, 0x000000);
    press({Equation::Circle, CircleParameters{0, 0, 2}}, u"red"_s, 0xFF0000);
    take(model, Step::PressCircle);
    step([](PlottedCurves &plot) { plot.add(pressed(kUnitCircle, u"blue"_s, 0x0000FF)); });
}

QTEST_GUILESS_MAIN(TestPlotModel)
#include "tst_plotmodel.moc"
