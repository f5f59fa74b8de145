/*
 * Turns passwords into PBKDF2 texts and checks passwords against them. make() joins the prefix,
 * the count, a fresh salt and the derived key with '$'; check() takes that text apart, derives
 * again with the salt and count found in it and compares the keys. Digests made with different
 * counts therefore keep working side by side, and the process-wide count matters to make() alone.
 */
#include "ZylPasswordDigest.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>

namespace {
const QString prefix = QStringLiteral("pbkdf2-sha256");
const int saltLength = 16;
const int keyLength = 32;
int s_iterations = ZylPasswordDigest::Iterations;

// PBKDF2 with HMAC-SHA256 (RFC 8018), the same bytes as QPasswordDigestor gives,
// written out so that the store needs no network module.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password.toUtf8());
    QByteArray key;
    // One block is 32 bytes, so a 32-byte key takes a single pass; PBKDF2 numbers its blocks from
    // 1.
    for (quint32 block = 1; key.size() < keyLength; ++block) {
        char index[4];
        qToBigEndian(block, index);
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(index, sizeof index);
        QByteArray u = hmac.result();
        // sum is the XOR of every HMAC output so far and already holds the first, hence the loop
        // from 1: a count of 1 gives that first output unchanged.
        QByteArray sum = u;
        char *out = sum.data();
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            const char *in = u.constData();
            for (int j = 0; j < sum.size(); ++j)
                out[j] = static_cast<char>(out[j] ^ in[j]);
        }
        key.append(sum);
    }
    key.truncate(keyLength);
    return key;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Runs over the whole length whatever differs, so timing tells nothing.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
}

QString ZylPasswordDigest::make(const QString &password)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    QRandomGenerator *gen = QRandomGenerator::system();
    for (int i = 0; i < saltLength; ++i)
        salt[i] = static_cast<char>(gen->bounded(256));
    return QStringList({prefix, QString::number(s_iterations), QString::fromLatin1(salt.toBase64()),
                        QString::fromLatin1(derive(password, salt, s_iterations).toBase64())})
        .join(QLatin1Char('$'));
}

bool ZylPasswordDigest::isDigest(const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool numeric = false;
    // Base64 has no '$', so a text from make() splits into exactly four parts. A count that is
    // zero, negative or too large for an int makes the value no digest.
    return parts.size() == 4 && parts.at(0) == prefix && parts.at(1).toInt(&numeric) > 0 && numeric
           && !parts.at(2).isEmpty() && !parts.at(3).isEmpty();
}

void ZylPasswordDigest::setIterationsForTests(int iterations)
{
    // Kept at 1 or more, as isDigest() turns down a count of 0.
    s_iterations = qMax(1, iterations);
}

int ZylPasswordDigest::iterationsOf(const QString &stored)
{
    return isDigest(stored) ? stored.section(QLatin1Char('$'), 1, 1).toInt() : 0;
}

bool ZylPasswordDigest::withinBound(const QString &stored)
{
    return iterationsOf(stored) <= MaxIterations;
}

bool ZylPasswordDigest::check(const QString &stored, const QString &password, bool *plainText)
{
    // Cleared first, so the caller's flag is set on every path.
    if (plainText)
        *plainText = false;
    if (!isDigest(stored)) {
        if (plainText)
            *plainText = true;
        return sameBytes(stored.toUtf8(), password.toUtf8());
    }
    if (!withinBound(stored))
        return false; // not one of ours: would only freeze the login
    const QStringList parts = stored.split(QLatin1Char('$'));
    const int iterations = parts.at(1).toInt();

    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts.at(3).toLatin1());
    return sameBytes(derive(password, salt, iterations), key);
}
