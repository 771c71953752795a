// The real message boxes, never run: French buttons, icons and answers, a size of their own.
#include "plateforme/boitemessage.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace {

// Collects the labels as they stand, "&" included, in an order that does not depend on how the box
// lays its buttons out.
QStringList textes(const QMessageBox &b)
{
    QStringList t;
    for (QAbstractButton *bouton : b.buttons())
        t.append(bouton->text());
    // The expected lists must be in this order too: "&" sorts before letters, so style 3 gives
    // "&Non", "&Oui", "Annuler".
    t.sort();
    return t;
}

// The label must match exactly, mnemonic included: "Oui" does not find "&Oui". The button still
// belongs to the box, and a label that no button bears gives null, so check before clicking.
QAbstractButton *bouton(const QMessageBox &b, const QString &texte)
{
    for (QAbstractButton *x : b.buttons())
        if (x->text() == texte)
            return x;
    return nullptr;
}

} // namespace

class TestBoiteMessage : public QObject
{
    Q_OBJECT
private slots:
    void boutonsEtIcone_data();
    void boutonsEtIcone();
    void reponses_data();
    void reponses();
    void fermeeSansBouton_data();
    void fermeeSansBouton();
    void tailleFixe_data();
    void tailleFixe();
};

void TestBoiteMessage::boutonsEtIcone_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<int>("icone");
    QTest::newRow("0") << 0 << QStringList{"OK"} << int(QMessageBox::NoIcon);
    QTest::newRow("3") << 3 << QStringList{"&Non", "&Oui", "Annuler"} << int(QMessageBox::NoIcon);
    QTest::newRow("64") << 64 << QStringList{"OK"} << int(QMessageBox::Information);
}

void TestBoiteMessage::boutonsEtIcone()
{
    QFETCH(int, style);
    QFETCH(QStringList, boutons);
    QFETCH(int, icone);
    const auto b
        = BoiteMessageQt::preparer(QStringLiteral("Texte"), style, QStringLiteral("Titre"));
    QCOMPARE(b->windowTitle(), QStringLiteral("Titre"));
    QCOMPARE(b->text(), QStringLiteral("Texte"));
    QCOMPARE(textes(*b), boutons);
    QCOMPARE(int(b->icon()), icone);
}

void TestBoiteMessage::reponses_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("clic");
    QTest::addColumn<int>("reponse");
    // Each row clicks one label and expects its number: with style 3, "&Oui" must give 6, "&Non" 7
    // and "Annuler" 2.
    QTest::newRow("Oui") << 3 << "&Oui" << 6;
    QTest::newRow("Non") << 3 << "&Non" << 7;
    QTest::newRow("Annuler") << 3 << "Annuler" << 2;
    QTest::newRow("OK") << 0 << "OK" << 1;
    QTest::newRow("OK informé") << 64 << "OK" << 1;
}

void TestBoiteMessage::reponses()
{
    QFETCH(int, style);
    QFETCH(QString, clic);
    QFETCH(int, reponse);
    const auto b
        = BoiteMessageQt::preparer(QStringLiteral("?"), style, QStringLiteral("Attention"));
    QAbstractButton *x = bouton(*b, clic);
    QVERIFY(x);
    // The click alone records the choice in the box, with no event loop running, so the answer can
    // be read straight after it.
    x->click();
    QCOMPARE(BoiteMessageQt::reponse(*b), reponse);
}

void TestBoiteMessage::fermeeSansBouton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("reponse");
    // With no button clicked, the question answers 2 as "Annuler" does, and the plain message 1 as
    // its "OK" does.
    QTest::newRow("question") << 3 << 2;
    QTest::newRow("message") << 0 << 1;
}

void TestBoiteMessage::fermeeSansBouton()
{
    QFETCH(int, style);
    QFETCH(int, reponse);
    const auto b
        = BoiteMessageQt::preparer(QStringLiteral("?"), style, QStringLiteral("Attention"));
    QCOMPARE(BoiteMessageQt::reponse(*b), reponse);
}

void TestBoiteMessage::tailleFixe_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<Qt::WindowState>("demande");
    QTest::newRow("question agrandie") << 3 << Qt::WindowMaximized;
    QTest::newRow("message plein écran") << 0 << Qt::WindowFullScreen;
    QTest::newRow("information plein écran") << 64 << Qt::WindowFullScreen;
}

void TestBoiteMessage::tailleFixe()
{
    QFETCH(int, style);
    QFETCH(Qt::WindowState, demande);
    const auto b = BoiteMessageQt::preparer(QStringLiteral("Voulez-vous vraiment recommencer ?"),
                                            style, QStringLiteral("Attention"));
    b->show();
    // The box must be shown first: before that it may have no native window, and windowHandle()
    // would be null below.
    QVERIFY(QTest::qWaitForWindowExposed(b.get()));
    // The size hints the window manager reads: minimum = maximum, the box's own size.
    QCOMPARE(b->windowHandle()->minimumSize(), b->size());
    QCOMPARE(b->windowHandle()->maximumSize(), b->size());
    // Events still pending from the showing are handled before the reference geometry is taken, so
    // a late move is not blamed on the state request.
    QCoreApplication::processEvents();
    const QRect avant = b->geometry();

    // Asked all the same, as a window manager may: the box stays as it was.
    b->setWindowState(demande);
    QCoreApplication::processEvents();
    // Only these two flags are compared, so other state bits, such as the active one, cannot fail
    // the test.
    QCOMPARE(b->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowStates());
    // The geometry holds the position as well as the size, so a box that moved would fail too.
    QCOMPARE(b->geometry(), avant);
}

QTEST_MAIN(TestBoiteMessage)
#include "tst_boitemessage.moc"
