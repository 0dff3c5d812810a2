/*
 * Checks one string helper, a small proof that the tests build and run.
 */
#include "core/String_Unit.h"

#include <QtTest>

class tst_smoke : public QObject
{
    Q_OBJECT
private slots:
    void builds() { QCOMPARE(String_Unit::AfterLastSpace(QStringLiteral("a b")), QStringLiteral("b")); }
};

QTEST_GUILESS_MAIN(tst_smoke)
#include "tst_smoke.moc"
