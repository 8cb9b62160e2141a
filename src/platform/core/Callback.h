#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>

/// A function that belongs to an object and is silently dropped with it: `{this, &Page::handler}` or
/// `{this, [this] { ... }}`. An empty one, `{}`, does nothing.
template<typename... Arguments>
class Callback
{
public:
    Callback() = default;

    template<std::invocable<Arguments...> Function>
    Callback(QObject *owner, Function function)
        : m_owner(owner)
        , m_function(std::move(function))
    {
    }

    template<std::derived_from<QObject> Owner, typename Method>
    Callback(Owner *owner, Method method) requires std::is_member_function_pointer_v<Method>
        : Callback(owner, std::bind_front(method, owner))
    {
    }

    explicit operator bool() const { return m_owner && m_function; }
    QObject *owner() const { return m_owner; }

    void operator()(Arguments... arguments) const
    {
        if (*this)
            m_function(arguments...);
    }

private:
    QPointer<QObject> m_owner;
    std::function<void(Arguments...)> m_function;
};
