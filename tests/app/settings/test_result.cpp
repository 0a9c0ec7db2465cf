#include "app/settings/result.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

namespace {

enum class Cause { Busy, Gone };
// An error callers decide by, as LinkError is.
struct CodedError {
    Cause cause = Cause::Busy;
    QString detail;
};

Result<int> parsed(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("'%1' is no number").arg(text));
    return value;
}

TEST(Result, HoldsTheValueOrTheErrorWithItsMessage)
{
    const Result<int> number = parsed("42");
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, 42);
    EXPECT_EQ(number.valueOr(7), 42);

    const Result<int> refused = parsed("4x");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "'4x' is no number");
    EXPECT_EQ(refused.valueOr(7), 7);
    EXPECT_THROW(static_cast<void>(refused.value()), std::bad_variant_access);
}

// "Nothing there" is a value, so that a reader of a record that is missing is
// not taken for one that failed.
TEST(Result, NothingFoundIsNotAFailure)
{
    const Result<std::optional<int>> missing = std::optional<int>();
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());
    const Result<std::optional<int>> found = 5; // the value converts as it would to the optional
    ASSERT_TRUE(found);
    EXPECT_EQ(**found, 5);
}

TEST(Result, AnErrorPassesOnToAResultOfAnotherValue)
{
    const Result<int> refused = parsed("x");
    const Result<QString> passedOn = Failure{refused.error()};
    ASSERT_FALSE(passedOn);
    EXPECT_EQ(passedOn.error(), refused.error());
}

TEST(Result, AResultWithoutValueIsDoneUnlessFailed)
{
    const Result<void> done;
    EXPECT_TRUE(done);
    const Result<void, CodedError> gone = Failure{CodedError{Cause::Gone, "/dev/ttyUSB0"}};
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().cause, Cause::Gone);
    EXPECT_EQ(gone.error().detail, "/dev/ttyUSB0");
    EXPECT_THROW(static_cast<void>(done.error()), std::bad_optional_access);
}

// An error of one kind never turns silently into another: the caller that
// decides by a code must get the code.
static_assert(!std::is_constructible_v<Result<void, CodedError>, Failure<Error>>);
static_assert(!std::is_constructible_v<Result<int>, Failure<CodedError>>);
static_assert(!std::is_convertible_v<Result<void>, bool>, "a result is looked at, not passed as a bool");

} // namespace
