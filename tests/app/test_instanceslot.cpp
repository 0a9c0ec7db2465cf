#include "app/instanceslot.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Runs the event loop of this thread until the spy has a signal, or 5 s pass.
bool waitFor(QSignalSpy &spy)
{
    return spy.count() > 0 || spy.wait(5000);
}

class InstanceSlotTest : public ::testing::Test
{
protected:
    QString slotName() const { return m_dir.filePath("slot"); }
    QTemporaryDir m_dir;
};

TEST_F(InstanceSlotTest, TheFirstRegistersAndTheSecondRaisesIt)
{
    InstanceSlot first(slotName());
    EXPECT_FALSE(first.registerOrRaise());
    EXPECT_TRUE(first.isRegistered());

    QSignalSpy raised(&first, &InstanceSlot::raiseRequested);
    // The second instance's connection is answered by this thread's event
    // loop, so it runs on a thread of its own as a second process would.
    bool found = false;
    QThread *second = QThread::create([&] {
        InstanceSlot slot(slotName());
        found = slot.registerOrRaise();
    });
    second->start();
    EXPECT_TRUE(waitFor(raised));
    second->wait();
    delete second;
    EXPECT_TRUE(found);
}

TEST_F(InstanceSlotTest, TextCommandsArriveWhole)
{
    InstanceSlot first(slotName());
    ASSERT_FALSE(first.registerOrRaise());
    QSignalSpy texts(&first, &InstanceSlot::textReceived);
    QThread *sender = QThread::create([&] {
        InstanceSlot::sendText(QStringLiteral("CurrenShow1"), slotName());
        InstanceSlot::sendText(QStringLiteral("HistoryShow") + QChar(0) + QStringLiteral("tail"), slotName());
    });
    sender->start();
    QDeadlineTimer deadline(5000);
    while (texts.count() < 2 && !deadline.hasExpired())
        texts.wait(100);
    sender->wait();
    delete sender;
    ASSERT_EQ(texts.count(), 2);
    EXPECT_EQ(texts.at(0).at(0).toString(), "CurrenShow1");
    EXPECT_EQ(texts.at(1).at(0).toString(), "HistoryShow"); // a text ends at its first NUL
}

TEST_F(InstanceSlotTest, NobodyListeningMeansNoDelivery)
{
    EXPECT_FALSE(InstanceSlot::sendText(QStringLiteral("HistoryShow"), slotName()));
}

#ifndef Q_OS_WIN
TEST_F(InstanceSlotTest, ASlotLeftBehindByACrashIsTakenOver)
{
    testsupport::writeBytes(slotName(), "left behind");
    InstanceSlot slot(slotName());
    EXPECT_FALSE(slot.registerOrRaise());
    EXPECT_TRUE(slot.isRegistered());
}
#endif

} // namespace
