#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

// What a virtual cross keeps, as the frames it accepted left it. Values are
// kept as the cross received them (texts as digits, bytes as numbers) so that
// a test compares them with what it meant to send.

struct ClockSetting {
    QString date;    // yyyy-MM-dd
    QString time;    // HH:mm:ss
    int weekday = 0; // 1 Monday .. 7 Sunday
};

struct BrightnessSetting {
    char digit = '0';
};

struct Configuration {
    // The values a cross leaves the factory with.
    std::uint8_t summerTime = 0;
    std::uint8_t maxBright = 1;
    std::uint8_t mode = 2;
    std::uint8_t month = 6;

    QByteArray bytes() const;
};

struct HardwareOptions {
    std::optional<int> driverStyle; // 0 DM13, 1 595
    std::optional<int> rotation;    // code 0, 1 or 3
    std::optional<int> outline;
    std::optional<int> temperatureCorrection;
};

// One text page as the cross shows it: rows of '#' (lit) and '.' (dark).
struct TextPage {
    int index = 0;
    QStringList rows;
};

struct ProgramItem {
    int sequence = 0;
    std::uint8_t code = 0; // animation code, F2 date, F3 time, F4 temperature, F5..F7 text
    QByteArray dateWindow; // 15 bytes: flag and 14 date bytes
    std::uint8_t timeFlag = 0;
    std::uint8_t check = 0; // 0 shown during the opening hours, 1 standby
    std::uint8_t inEffect = 0;
    std::uint8_t outEffect = 0;
    std::uint8_t speed = 0;
    std::uint8_t pause = 0;
    std::uint8_t showlab = 0;
    // Text items: the page count the descriptors announce and the pages so far.
    int pageCount = 0;
    int pageBytes = 0;
    std::map<int, TextPage> pages;
    QList<int> continuedUnder; // further sequence numbers of a text of more than 8 pages
};

// An image assembled from blocks; only its size and digest go to the state file.
struct BlockImage {
    QByteArray bytes;
    int blocks = 0;
    bool complete = false;
};

struct AnimationImage {
    BlockImage image;
    int staticFrames = 0;
    int mirrorId = 0;
    int totalSize = 0;
};

struct FirmwareState {
    BlockImage image;
    bool upgrading = false; // between the begin and the end command
    int upgrades = 0;       // end commands received
};

// The four version bytes the cross reports: packed-decimal YY MM DD and a
// binary sub-version; none when the cross reports no version.
struct VersionBytes {
    std::uint8_t year = 0x19;
    std::uint8_t month = 0x08;
    std::uint8_t day = 0x26;
    std::uint8_t sub = 0;

    QString text() const; // "190826.0"
};

struct CrossState {
    std::optional<QString> syncGroup;
    std::optional<ClockSetting> clock;
    std::optional<BrightnessSetting> normalBrightness;
    std::optional<BrightnessSetting> specialBrightness;
    std::optional<QByteArray> normalHours;
    std::optional<QByteArray> specialHours;
    std::optional<QByteArray> switchOff;
    std::optional<QByteArray> switchOn;
    Configuration configuration;
    HardwareOptions hardware;
    std::map<int, ProgramItem> items; // by sequence number: 1..99 normal, 100.. special
    FirmwareState firmware;
    std::map<int, AnimationImage> animations; // by animation number
    std::optional<VersionBytes> version;
    int displayStarts = 0;

    QJsonObject toJson() const;
};

// The name of a brightness digit: automatic, low, normal or high.
QString brightnessLevelName(char digit);
// One page of strips (8 pixels wide, `height` rows each, bit 7 leftmost) as rows.
QStringList pageRows(QByteArrayView pageBytes, int height);
