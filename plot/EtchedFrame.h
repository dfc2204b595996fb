#pragma once

#include <QGroupBox>

// A frame as the classic platform draws one: its own colour over its whole
// rectangle, an etched border (a grey line with a white one inside it), and
// the caption set into the top of the border on the frame's colour. The
// toolkit's styles draw a tinted panel below a caption that stands apart.
class EtchedFrame : public QGroupBox {
    Q_OBJECT
public:
    EtchedFrame(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
