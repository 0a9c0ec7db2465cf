#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A command's own command line, parsed against its entry in the command
// table (cliparser.h): the options given, with the defaults of the others,
// and the words that are not options.
class CliArguments
{
public:
    CliArguments() = default;
    CliArguments(QString command, QHash<QString, QStringList> given, QHash<QString, QString> defaults,
                 QStringList positional)
        : m_command(std::move(command))
        , m_given(std::move(given))
        , m_defaults(std::move(defaults))
        , m_positional(std::move(positional))
    {
    }

    // "send clock": the command's words after veltrano-cli.
    const QString &command() const { return m_command; }
    // Its last word: "clock".
    QString lastWord() const { return m_command.section(QLatin1Char(' '), -1); }

    bool isSet(const QString &option) const { return m_given.contains(option); }
    // The value given last, else the option's default, else empty.
    QString value(const QString &option) const
    {
        const QStringList given = m_given.value(option);
        return given.isEmpty() ? m_defaults.value(option) : given.constLast();
    }
    // Every value given, in order.
    QStringList values(const QString &option) const { return m_given.value(option); }
    const QStringList &positional() const { return m_positional; }

private:
    QString m_command;
    QHash<QString, QStringList> m_given;
    QHash<QString, QString> m_defaults;
    QStringList m_positional;
};
