#include "sound/PulseOutput.h"

#include "sound/SoundModule.h"
#include "sound/SoundThread.h"

#include <type_traits>

PulseOutput::PulseOutput() = default;

PulseOutput::~PulseOutput() = default;

bool PulseOutput::start(const std::vector<std::int16_t> &samples)
{
    if (!m_thread)
        m_thread = std::make_unique<SoundThread>([this] { reportUnheard(); });
    m_thread->play(samples);
    return true;
}

void PulseOutput::stop()
{
    if (m_thread)
        m_thread->stop();
}

bool PulseOutput::isPlaying() const { return m_thread && m_thread->isPlaying(); }

// The module's entry point (kMakeSoundOutputSymbol), looked up by name
// once the program has loaded the module.
extern "C" Q_DECL_EXPORT SoundOutput *kurvexMakeSoundOutput() { return new PulseOutput; }
static_assert(std::is_same_v<decltype(&kurvexMakeSoundOutput), MakeSoundOutput>);
