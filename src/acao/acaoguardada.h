// The edge between Qt and the program's actions. Debian builds QtWidgets and QtGui without exception
// tables, so an exception that leaves a slot unwinds through frames that run no destructor (a leaked
// event, a menu whose activation guard stays set). Every action a widget or a timer triggers runs
// through Guardada (a slot) or ExecutaGuardada (an event handler): what it throws goes to the
// application's handler here, inside the slot. It is no file work: a library of its own below report
// and every widget folder, so each can use it; the application installs its handler at start.
#pragma once

#include <QLoggingCategory>
#include <QObject>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// What an action threw goes to this handler; the application object installs its own. Returns the one
// it replaces.
using TratadorAcao = void (*)(std::exception_ptr excecao) noexcept;
TratadorAcao InstalaTratadorAcao(TratadorAcao tratador);

// Hands what an action threw to the installed handler, which throws nothing; without one it is logged.
void EntregaAoTratador(std::exception_ptr excecao) noexcept;

// The log of what actions threw ("treska.acao").
Q_DECLARE_LOGGING_CATEGORY(lcAcao)

namespace acaoguardada_detalhe {

template <typename F, typename Tupla, std::size_t N>
constexpr bool invocavelComPrimeiros()
{
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::is_invocable_v<F &, std::tuple_element_t<I, Tupla> &...>;
    }(std::make_index_sequence<N>{});
}

// Calls `f` with as many of the signal's leading arguments as it takes, as Qt's connect does.
template <std::size_t N, typename F, typename Tupla>
void invocaComPrimeiros(F &f, Tupla &args)
{
    if constexpr (invocavelComPrimeiros<F, Tupla, N>()) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(f, std::get<I>(args)...);
        }(std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the action takes none of the signal's arguments");
        if constexpr (N > 0)
            invocaComPrimeiros<N - 1>(f, args);
    }
}

} // namespace acaoguardada_detalhe

// The action `acao` as a slot that throws nothing: it runs `acao` with the signal's leading
// arguments it takes and hands whatever it throws to the application's handler.
template <typename Acao>
auto Guardada(Acao &&acao)
{
    return [acao = std::forward<Acao>(acao)](auto &&...args) mutable noexcept {
        try {
            auto tupla = std::forward_as_tuple(args...);
            acaoguardada_detalhe::invocaComPrimeiros<sizeof...(args)>(acao, tupla);
        } catch (...) {
            EntregaAoTratador(std::current_exception());
        }
    };
}

// Runs `acao` now, guarded: for an event handler of the program's own widgets (a show, a close, a key
// or an event filter that does the program's work). False when it threw, once the handler told it.
template <typename Acao>
bool ExecutaGuardada(Acao &&acao) noexcept
{
    try {
        std::invoke(std::forward<Acao>(acao));
        return true;
    } catch (...) {
        EntregaAoTratador(std::current_exception());
        return false;
    }
}

// A member function of `objeto` as a guarded action.
template <typename Objeto, typename Metodo>
    requires std::is_member_function_pointer_v<Metodo>
auto Guardada(Objeto *objeto, Metodo metodo)
{
    return Guardada(std::bind_front(metodo, objeto));
}

// connect() of a signal to a guarded action that lives while `contexto` lives.
template <typename Emissor, typename Sinal, typename Acao>
QMetaObject::Connection Conecta(const Emissor *emissor, Sinal sinal, const QObject *contexto, Acao &&acao)
{
    return QObject::connect(emissor, sinal, contexto, Guardada(std::forward<Acao>(acao)));
}

// connect() of a signal to a member function of `objeto`, guarded; the connection lives while
// `objeto` lives.
template <typename Emissor, typename Sinal, typename Objeto, typename Metodo>
    requires std::is_member_function_pointer_v<Metodo>
QMetaObject::Connection Conecta(const Emissor *emissor, Sinal sinal, Objeto *objeto, Metodo metodo)
{
    return QObject::connect(emissor, sinal, objeto, Guardada(objeto, metodo));
}
