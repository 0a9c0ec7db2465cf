#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// The outcome of an operation that can fail: its value, or the error that
// says why it failed. Errors are values here: nothing throws, and nothing in
// the layers below the windows shows a message; the caller decides what the
// user sees. A result dropped without a look is a compiler warning, so that a
// failed write cannot go unnoticed.
//
// The error is an `Error`, a message, unless callers decide by what went
// wrong: then the operation has an error type of its own that carries a code
// with its message (`LinkError`: the outcome of a serial exchange, the device's
// words).

// Why an operation failed, in words for the user or the log ("column Texte
// missing"); a caller may put it into a sentence of its own.
struct Error {
    QString message;

    bool operator==(const Error &) const = default;
};

// The failed side of a result, as an operation returns it:
// `return fail(QStringLiteral("..."));`, or `return Failure{error};` for an
// error of another type or one passed on from another result.
template <typename E> struct Failure {
    E error;
};

inline Failure<Error> fail(QString message)
{
    return {Error{std::move(message)}};
}

namespace resultdetail {
template <typename U> inline constexpr bool isFailure = false;
template <typename E> inline constexpr bool isFailure<Failure<E>> = true;

// What a result of T is made from when it succeeded: neither a failure nor
// another result.
template <typename U, typename T, typename R>
concept ValueOf = std::constructible_from<T, U> && !isFailure<std::remove_cvref_t<U>> &&
                  !std::same_as<std::remove_cvref_t<U>, R>;
// An error of another type is taken only when E is made from it.
template <typename G, typename E>
concept ErrorOf = std::constructible_from<E, G>;
} // namespace resultdetail

template <typename T, typename E = Error> class [[nodiscard]] Result
{
public:
    // Succeeded with `value`.
    template <resultdetail::ValueOf<T, Result> U = T>
    Result(U &&value)
        : m_state(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    template <resultdetail::ErrorOf<E> G>
    Result(Failure<G> failure)
        : m_state(std::in_place_index<1>, std::move(failure.error))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value of a result that is ok.
    T &value() & { return std::get<0>(m_state); }
    const T &value() const & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    // The value, or `fallback` when the operation failed.
    template <typename U> T valueOr(U &&fallback) const &
    {
        return ok() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    // The error of a result that is not ok.
    const E &error() const & { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// An operation that gives nothing back when it succeeds: a write, a send.
template <typename E> class [[nodiscard]] Result<void, E>
{
public:
    // Succeeded: `return {};`.
    Result() = default;
    template <resultdetail::ErrorOf<E> G>
    Result(Failure<G> failure)
        : m_error(std::in_place, std::move(failure.error))
    {
    }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    // The error of a result that is not ok.
    const E &error() const & { return m_error.value(); }

private:
    std::optional<E> m_error;
};
