#include "sandbox/Sandbox.h"

namespace sandbox {

namespace {

template<typename Thing>
Thing &existing(Thing *thing, const QString &code)
{
    if (!thing)
        qFatal("The sandbox has nothing under the code \"%s\"", qUtf8Printable(code));
    return *thing;
}

} // namespace

Sandbox::Sandbox()
    : Sandbox(Options())
{
}

Sandbox::Sandbox(Options options)
    : m_http(options.port, std::bind_front(&Site::serve, &m_site))
{
    m_world.addresses = {
        .site = m_http.address(),
        .application = m_applicationServer.address(),
        .chat = m_chatServer.address(),
        .media = m_mediaServer.address(),
    };
    populate(m_world);
    if (options.isLively)
        m_smallTalk.start();
}

void Sandbox::joinCrowd(const QString &code, int count)
{
    for (int number = 1; number <= count; ++number)
        join(code, "crowd" + QString::number(number));
}

void Sandbox::makeSmallTalk(const QString &code, int turns)
{
    while (turns-- > 0)
        m_smallTalk.takeTurn(room(code));
}

Channel &Sandbox::channel(const QString &code)
{
    return existing(m_world.findChannel(code), code);
}

Recording &Sandbox::recording(const QString &code)
{
    return existing(m_world.findRecording(code), code);
}

void Sandbox::addChannels(int count)
{
    addPlainChannels(m_world, count);
}

QString Sandbox::logIn(const QString &id)
{
    return m_world.logIn(account(id)).key;
}

} // namespace sandbox
