#pragma once

#include "platform/core/Platform.h"

#include <QObject>

#include <memory>

class frmAgree;
class MDIForm1;

// The program's way in: the terms window decides, then the frame opens.
class Startup : public QObject {
    Q_OBJECT
public:
    explicit Startup(Platform &platform);
    ~Startup() override;

    // Runs the terms window's load reaction; shows it, or opens the frame at once.
    void start();

    // The terms window, while the terms are or were on show.
    frmAgree *agreeWindow() const { return m_agree.get(); }
    MDIForm1 *frame() const { return m_frame.get(); }

signals:
    void programEnded();

private:
    void openFrame();

    Platform &m_platform;
    std::unique_ptr<frmAgree> m_agree;
    std::unique_ptr<MDIForm1> m_frame;
};
