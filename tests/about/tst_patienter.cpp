// Event yielding: pending events run as many times as asked, and not at all below 1.
#include "about/patienter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

// Counts the events it receives, and posts one more each time, so each run shows.
class Compteur : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++recus;
        if (relancer)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
    int recus = 0;
    bool relancer = true;
};

} // namespace

class TestPatienter : public QObject
{
    Q_OBJECT
private slots:
    void autantDeFoisQueDemande_data();
    void autantDeFoisQueDemande();
    void uneFenetreFermeePendantLAttente();
};

void TestPatienter::autantDeFoisQueDemande_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("recus");
    QTest::newRow("négatif") << -3 << 0;
    QTest::newRow("zéro") << 0 << 0;
    QTest::newRow("un") << 1 << 1;
    QTest::newRow("trois") << 3 << 3;
}

void TestPatienter::autantDeFoisQueDemande()
{
    QFETCH(int, n);
    QFETCH(int, recus);
    Compteur c;
    QCoreApplication::postEvent(&c, new QEvent(QEvent::User));
    Patienter(qint16(n));
    QCOMPARE(c.recus, recus);
    c.relancer = false;
    QCoreApplication::sendPostedEvents(&c);
}

void TestPatienter::uneFenetreFermeePendantLAttente()
{
    // A window closed by an event run inside the wait may be gone when it returns: callers
    // hold nothing of it across the wait.
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QPointer<QWidget> garde(w);
    QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            Patienter(1);
            QVERIFY(!garde || !garde->isVisible());
        },
        Qt::QueuedConnection);
    QTRY_VERIFY(!garde);
}

QTEST_MAIN(TestPatienter)
#include "tst_patienter.moc"
