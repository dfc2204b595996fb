#include "shell/Startup.h"

#include "platform/KurvexApplication.h"

#include "shell/frmAgree.h"
#include "shell/MDIForm1.h"

Startup::Startup(Platform &platform) : m_platform(platform) {}

Startup::~Startup() = default;

void Startup::start()
{
    if (!frmAgree::mustBeShown(m_platform)) {
        openFrame();
        return;
    }
    m_agree = std::make_unique<frmAgree>(m_platform);
    connect(m_agree.get(), &frmAgree::programEnded, this, &Startup::programEnded);
    connect(m_agree.get(), &frmAgree::accepted, this, &Startup::openFrame);
    m_agree->show();
}

void Startup::openFrame()
{
    // Also the reaction to the terms window's acceptance: what fails here
    // stops here, not in the toolkit's delivery of the signal.
    try {
        m_frame = std::make_unique<MDIForm1>(m_platform);
        connect(m_frame.get(), &MDIForm1::programEnded, this, &Startup::programEnded);
        m_frame->openMaximized();
    } catch (...) {
        m_frame.reset();
        KurvexApplication::failWithCurrentException();
    }
}
