/*
 * Turns each answer a cross would give into what actually goes on the line: deliver counts every
 * frame that has an answer and applies the configured faults in a fixed priority, unplug first,
 * then lost answers, then corruption, noise and delay. Its counter and one-shot flags persist
 * across calls, so one plan must see a session's answers in arrival order.
 */
#include "tools/sim/faultplan.h"

FaultPlan::FaultPlan(FaultSettings settings)
    : m_settings(settings)
{
}

QByteArray FaultPlan::corrupted(const QByteArray &answer)
{
    // Bitwise inversion: 0x06 becomes 0xF9, so no byte survives unchanged.
    QByteArray bytes = answer;
    for (char &byte : bytes)
        byte = char(~byte);
    return bytes;
}

QByteArray Delivery::lineBytes() const
{
    return QByteArray(before.count, before.byte) + bytes + QByteArray(after.count, after.byte);
}

Noise FaultPlan::noiseBefore(const QByteArray &answer, int count)
{
    // An answer opening with 00 gets FF noise and any other gets 00, so the noise never starts
    // like the answer.
    return {!answer.isEmpty() && answer[0] == '\0' ? char(0xFF) : '\0', count};
}

Delivery FaultPlan::deliver(const std::optional<QByteArray> &answer)
{
    Delivery delivery;
    if (!answer)
        return delivery;
    ++m_answered;
    // With unplugAfter 3, frames 1..3 are handled as usual and the 4th unplugs; the flag keeps
    // this to once per plan.
    if (m_settings.unplugAfter && !m_unplugged && m_answered > *m_settings.unplugAfter) {
        m_unplugged = true;
        delivery.unplug = true;
        delivery.faults << QStringLiteral("unplug");
        return delivery;
    }
    if (m_answered <= m_settings.dropAcks) {
        delivery.faults << QStringLiteral("drop-ack");
        return delivery;
    }
    if (m_settings.dropAckFrames && m_answered >= m_settings.dropAckFrames->first &&
        m_answered <= m_settings.dropAckFrames->second) {
        delivery.faults << QStringLiteral("drop-ack-frames");
        return delivery;
    }
    delivery.bytes = *answer;
    if (m_answered <= qint64(m_settings.dropAcks) + m_settings.wrongAcks) {
        delivery.bytes = corrupted(*answer);
        delivery.faults << QStringLiteral("wrong-ack");
    }
    if (m_settings.strayBytes > 0 && !m_strayBytesSent) {
        m_strayBytesSent = true;
        delivery.before = noiseBefore(delivery.bytes, m_settings.strayBytes);
        delivery.faults << QStringLiteral("stray-bytes");
    }
    if (m_settings.garbageAfterAck > 0) {
        delivery.after = noiseBefore(*answer, m_settings.garbageAfterAck);
        delivery.faults << QStringLiteral("garbage-after-ack");
    }
    if (m_settings.ackDelayMs > 0) {
        delivery.delayMs = m_settings.ackDelayMs;
        delivery.faults << QStringLiteral("ack-delay");
    }
    return delivery;
}
