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
    , m_world({.site = m_http.address()})
{
    populate(m_world);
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
    Session &session = m_world.session({});
    session.user = &account(id);
    return session.key;
}

} // namespace sandbox
