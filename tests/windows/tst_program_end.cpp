// The end of the program: "Quitter" ends it whatever other window is open (the input window,
// the city window, the About window), and so does the main window's own close button. Each row
// runs the program's event loop, has the user end it from inside, and needs QApplication::exec()
// to return 0 well before a five-second safety exit with code 1. Every row runs in a process of
// its own, since a program that has quit starts no further event loop.
#include "gui_test_support.h"
#include "main/form1.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace guitest;

class ProgramEndTest : public GuiTestCase {
    Q_OBJECT

protected:
    // Each row ends a program of its own, in a child process; the parent only starts them.
    bool startsTheProgramForEachTest() const override { return runningAsChildRow(); }

private slots:
    void userEndsTheProgram_data();
    void userEndsTheProgram();
};

void ProgramEndTest::userEndsTheProgram_data() {
    QTest::addColumn<QString>("how");    // "menu", "action" or "close button"
    QTest::addColumn<QString>("others"); // which other windows are there, and how

    const QList<std::pair<const char*, const char*>> states{
        {"main window alone", "none"},
        {"input window open", "input"},
        {"input window open after a calculation", "input calculated"},
        {"input window open after an error message", "input error"},
        {"input window closed again", "input closed"},
        {"About window shown", "about shown"},
        {"About window hidden by Fermer", "about hidden"},
        {"input window open and About window shown", "input about shown"},
        {"input window open and About window hidden", "input about hidden"},
        {"main window minimised, input window open", "minimised input"},
        {"city window open", "city"},
        {"city window open after a refusal", "city error"},
        {"city window closed again", "city closed"},
        {"city window and input window open", "city input"},
    };
    for (const auto& [name, others] : states) {
        // A minimised window's menu bar cannot be clicked; its action and close command remain.
        if (QLatin1String(others) != QLatin1String("minimised input")) {
            QTest::addRow("Quitter from the Fichier menu, %s", name) << "menu" << others;
        }
        QTest::addRow("Quitter's action triggered, %s", name) << "action" << others;
        QTest::addRow("main window's close button, %s", name) << "close button" << others;
    }
}

void ProgramEndTest::userEndsTheProgram() {
    QFETCH(QString, how);
    QFETCH(QString, others);
    if (!runningAsChildRow()) {
        const QString problem = runCurrentRowInChildProcess();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    orvaline::Form1* form1 = session_.form1();

    if (others.contains(QLatin1String("input"))) {
        QWidget* form2 = openInputWindow(form1);
        QVERIFY(form2);
        if (others.contains(QLatin1String("calculated"))) {
            fillEntry(form2, "06", "30", "19", "00", "Lundi");
            QVERIFY(pressCalculate(session_, form2).isEmpty());
        } else if (others.contains(QLatin1String("error"))) {
            QCOMPARE(pressCalculate(session_, form2).size(), 1);
        } else if (others.contains(QLatin1String("closed"))) {
            form2->windowHandle()->close();
            processDeferredDeletes();
            QVERIFY(!inputWindow());
        }
    }
    if (others.contains(QLatin1String("city"))) {
        QWidget* form4 = openCityWindow(form1);
        QVERIFY(form4);
        if (others.contains(QLatin1String("error"))) {
            auto* button = form4->findChild<QPushButton*>(QStringLiteral("Command1"));
            QVERIFY(button);
            const QList<DialogRecord> dialogs = session_.modals().expectDialogs(
                [button] { QTest::mouseClick(button, Qt::LeftButton); });
            QCOMPARE(dialogs.size(), 1);
        } else if (others.contains(QLatin1String("closed"))) {
            // Closed, it is only hidden, and must not keep the program from ending.
            form4->windowHandle()->close();
            processDeferredDeletes();
            QCOMPARE(cityWindow(), form4);
            QVERIFY(!form4->isVisible());
        }
    }
    if (others.contains(QLatin1String("about"))) {
        QWidget* form3 = openAboutWindow(form1);
        QVERIFY(form3);
        if (others.contains(QLatin1String("hidden"))) {
            const QString problem = pressFermer(form3);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
    if (others.contains(QLatin1String("minimised"))) {
        form1->showMinimized();
        QTRY_VERIFY(form1->isMinimized());
    }

    const QString problem = runEventLoopUntilQuit([&] {
        if (how == QLatin1String("menu")) {
            return chooseMenuItem(form1, QStringLiteral("MnuFichier"),
                                  QStringLiteral("MnuQuitterItem"));
        }
        if (how == QLatin1String("action")) {
            QAction* quit = menuAction(form1, QStringLiteral("MnuQuitterItem"));
            if (quit) {
                quit->trigger();
            }
            return quit != nullptr;
        }
        QWindow* handle = form1->windowHandle();
        if (handle) {
            handle->close();
        }
        return handle != nullptr;
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // No question was asked on the way out.
    QVERIFY(session_.modals().unexpectedDialogs().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(ProgramEndTest)
#include "tst_program_end.moc"
