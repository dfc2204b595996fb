#pragma once

#include "words/core/PlotDescription.h"

#include <QObject>
#include <QString>

class PlotModel;

// The plot's description, written once each time the plot changes, for
// every view that shows it: the plot area's text for a screen reader and
// the "Plot Description" window. What it worked out for a curve, and for
// where two curves meet, it keeps for the next change (PlotDescriber).
class LivePlotDescription : public QObject {
    Q_OBJECT
public:
    // Follows `model`, which outlives it (it is usually the model's child).
    explicit LivePlotDescription(const PlotModel &model, QObject *parent = nullptr);

    const QString &text() const { return m_text; }

signals:
    void changed(const QString &text);

private:
    void describe();

    const PlotModel &m_model;
    PlotDescriber m_describer;
    QString m_text;
};
