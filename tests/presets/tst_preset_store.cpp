/*
 * Checks how a preset store passes its live list, which callers edit through PresetArray(), to the
 * published list that PresetListModel shows. The table-driven tests name an edit, editNamed()
 * turns the name into a function, and the test runs it on the live list before publish(). Until
 * that call the model must keep the old titles; the call then resets it once. Other tests fill the
 * store from a file, including a failing load, and set two stores side by side on one file. Every
 * test gets a new sandbox and store from init() and usually sets its first titles through start().
 */
#include "core/HarvoltError.h"
#include "presets/PresetListModel.h"
#include "presets/PresetStore.h"
#include "presets/presets_Unit.h"

#include "TestEnv.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Edit = std::function<void(QList<Tpreset> &)>;

// Builds all three fields from the title: "A" gets the description "A description" and a command
// ending in "A". Presets with different titles thus differ throughout, and comparing titles is
// enough to tell which preset is where.
QList<Tpreset> presetsTitled(const QStringList &titles)
{
    QList<Tpreset> list;
    for (const QString &t : titles)
        list.append({t, t + QStringLiteral(" description"), QStringLiteral("ffmpeg -i [InputFile] ") + t});
    return list;
}

QStringList titlesOf(const QList<Tpreset> &presets)
{
    QStringList titles;
    for (const Tpreset &p : presets)
        titles << p.Title;
    return titles;
}

// Reads through index() and the default display role, as a view does, so it sees what the model
// offers and not what the store holds.
QStringList modelTitles(const QAbstractItemModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.index(row, 0).data().toString();
    return titles;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    return TestEnv::writeAll(path, bytes);
}

// The edits the Presets Manager makes, by name, so that rows of a table can name them.
Edit editNamed(const QString &name)
{
    // The edits check no sizes: the swaps and the rename need at least two presets, the removals
    // one. The tests run them on A, B, C, where "last up" swaps places 2 and 1 and gives A, C, B.
    if (name == QLatin1String("none"))
        return [](QList<Tpreset> &) {};
    if (name == QLatin1String("first down"))
        return [](QList<Tpreset> &l) { l.swapItemsAt(0, 1); };
    if (name == QLatin1String("last up"))
        return [](QList<Tpreset> &l) { l.swapItemsAt(l.size() - 1, l.size() - 2); };
    if (name == QLatin1String("add at top"))
        return [](QList<Tpreset> &l) { l.insert(0, Tpreset{QStringLiteral("New preset"), {}, {}}); };
    if (name == QLatin1String("remove first"))
        return [](QList<Tpreset> &l) { l.removeFirst(); };
    if (name == QLatin1String("remove last"))
        return [](QList<Tpreset> &l) { l.removeLast(); };
    if (name == QLatin1String("rename second"))
        return [](QList<Tpreset> &l) { l[1].Title = QStringLiteral("Renamed"); };
    if (name == QLatin1String("clear"))
        return [](QList<Tpreset> &l) { l.clear(); };
    // An unknown name gives an empty function, and calling that throws, so a misspelt row cannot
    // pass as an edit that does nothing.
    return {};
}

} // namespace

class tst_preset_store : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void publishKeepsPositions_data();
    void publishKeepsPositions();
    void oneSignalPerPublish_data();
    void oneSignalPerPublish();
    void loadFillsTheModel_data();
    void loadFillsTheModel();
    void liveEditsWaitForPublish_data();
    void liveEditsWaitForPublish();
    void sharedModelFollowsTheStore();
    void storesAreApart();

private:
    void start(const QStringList &titles);

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Each test's own store, as the window's or a command-line run's.
    std::unique_ptr<PresetStore> m_store;
};

void tst_preset_store::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
    m_store = std::make_unique<PresetStore>();
    // Only names the file. Nothing is written there until a test does so, which the "no file" row
    // of loadFillsTheModel() depends on.
    m_store->setPresetsFileName(m_sandbox->presetsFile());
    start({});
}

void tst_preset_store::cleanup()
{
    // Publishes an empty list while the store still exists, so whatever is still connected to the
    // store is called once more here. The store then goes before the sandbox that holds its file.
    start({});
    m_store.reset();
    m_sandbox.reset();
}

// The live list holds `titles` and the panels have been shown it.
void tst_preset_store::start(const QStringList &titles)
{
    PresetStore &store = *m_store;
    store.PresetArray() = presetsTitled(titles);
    store.publish();
}

void tst_preset_store::publishKeepsPositions_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("position"); // a view's selection when the publish begins
    // Null and empty differ here: null means that the position has no row afterwards, which the
    // test reads with isNull().
    QTest::addColumn<QString>("shown"); // what that position holds afterwards; null: past the end
    QTest::addColumn<QStringList>("after");

    QTest::newRow("unchanged") << "none" << 2 << "C" << QStringList{"A", "B", "C"};
    // A, B, C becomes B, A, C. A view on row 1 stays on row 1, where it showed B and now shows A:
    // the position is kept, not the preset.
    QTest::newRow("moved preset: the old place shows its neighbour") << "first down" << 1 << "A"
                                                                     << QStringList{"B", "A", "C"};
    QTest::newRow("moved preset: its own place") << "first down" << 0 << "B" << QStringList{"B", "A", "C"};
    QTest::newRow("added above") << "add at top" << 0 << "New preset" << QStringList{"New preset", "A", "B", "C"};
    QTest::newRow("renamed") << "rename second" << 1 << "Renamed" << QStringList{"A", "Renamed", "C"};
    QTest::newRow("removed above") << "remove first" << 1 << "C" << QStringList{"B", "C"};
    // Row 2 held C. With two presets left, the same position no longer gives a valid index.
    QTest::newRow("list shorter than the position") << "remove last" << 2 << QString() << QStringList{"A", "B"};
    QTest::newRow("emptied") << "clear" << 0 << QString() << QStringList{};
    // Row -1 is what a view without a selection has; its index is invalid both before and after.
    QTest::newRow("no selection") << "last up" << -1 << QString() << QStringList{"A", "C", "B"};
}

// A view remembers its row while the old list is still readable and finds, at that row, the
// preset that holds the place now.
void tst_preset_store::publishKeepsPositions()
{
    QFETCH(QString, edit);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(QStringList, after);

    PresetStore &store = *m_store;
    start({"A", "B", "C"});
    PresetListModel model(store);
    // Watches the model's signals from here on and fails the test if they break the rules for item
    // models, such as a reset that is begun but not ended.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The edit comes before the publish, so when aboutToPublish arrives the live list has already
    // changed. The model must still answer from the old one.
    editNamed(edit)(store.PresetArray());
    // An optional, to tell a handler that never ran from one that read an empty title, as it does
    // at position -1.
    std::optional<QString> before;
    const auto remember = connect(&store, &PresetStore::aboutToPublish, this, [&] {
        before = model.index(position, 0).data().toString();
    });
    store.publish();
    // The lambda holds references to this function's locals, but the store lives on until
    // cleanup(), which publishes again. Left connected, it would then write to variables that are
    // gone. For the same reason nothing between connecting and here may return early.
    disconnect(remember);

    QVERIFY(before);
    // What the handler saw belongs to the old list A, B, C, whatever the edit did to the live one.
    QCOMPARE(*before, position < 0 ? QString() : QStringList({"A", "B", "C"}).at(position));
    QCOMPARE(modelTitles(model), after);
    const QModelIndex index = model.index(position, 0);
    QCOMPARE(index.isValid(), !shown.isNull());
    QCOMPARE(index.data().toString(), shown);
    QCOMPARE(titlesOf(store.publishedPresets()), after);
}

void tst_preset_store::oneSignalPerPublish_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("publishes");

    QTest::newRow("one, nothing changed") << "none" << 1;
    QTest::newRow("one after a move") << "first down" << 1;
    // The second publish finds nothing new and still sends its signals: they are counted by call,
    // not by change.
    QTest::newRow("two after a removal") << "remove last" << 2;
    QTest::newRow("three after emptying") << "clear" << 3;
}

void tst_preset_store::oneSignalPerPublish()
{
    QFETCH(QString, edit);
    QFETCH(int, publishes);

    PresetStore &store = *m_store;
    start({"A", "B", "C"});
    PresetListModel model(store);
    // The spies are made after start(), whose own publish would otherwise be counted.
    QSignalSpy about(&store, &PresetStore::aboutToPublish);
    QSignalSpy done(&store, &PresetStore::published);
    QSignalSpy resetting(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy rows(&model, &QAbstractItemModel::rowsInserted);

    editNamed(edit)(store.PresetArray());
    QCOMPARE(about.count(), 0); // live edits tell nobody
    for (int i = 0; i < publishes; ++i)
        store.publish();
    QCOMPARE(about.count(), publishes);
    QCOMPARE(done.count(), publishes);
    QCOMPARE(resetting.count(), publishes);
    QCOMPARE(reset.count(), publishes);
    // The model announces a publish as a reset, never as inserted rows, so views have to restore
    // their position themselves.
    QCOMPARE(rows.count(), 0);
}

void tst_preset_store::loadFillsTheModel_data()
{
    QTest::addColumn<QStringList>("before"); // the live list before the load
    QTest::addColumn<QByteArray>("file");    // null: no file
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("error");

    // The file's content comes from the program's own writer, so these rows test loading and not
    // the format.
    const QByteArray two = presets_Unit::WritePresetsDocument(presetsTitled({"Small MP4", "Sound only"}));
    QTest::newRow("file into an empty list") << QStringList{} << two << QStringList{"Small MP4", "Sound only"} << QString();
    // load() adds to the live list and does not replace it: "kept" stays first and the two from
    // the file follow.
    QTest::newRow("appended after what was there") << QStringList{"kept"} << two
                                                   << QStringList{"kept", "Small MP4", "Sound only"} << QString();
    QTest::newRow("no file") << QStringList{"kept"} << QByteArray() << QStringList{"kept"} << QString();
    // QByteArray("") is empty but not null. The test tells the two apart: null writes no file,
    // empty writes one of zero bytes, and only the latter raises the error.
    QTest::newRow("empty file: error, list as it was") << QStringList{"kept"} << QByteArray("")
                                                       << QStringList{"kept"} << "Argument out of range";
}

void tst_preset_store::loadFillsTheModel()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, shown);
    QFETCH(QString, error);

    PresetStore &store = *m_store;
    start({});
    store.PresetArray() = presetsTitled(before); // not published: the load publishes it
    if (!file.isNull())
        QVERIFY(writeFile(m_sandbox->presetsFile(), file));
    // Made before the load, so it has to learn of the new list from the store's signal.
    PresetListModel model(store);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy done(&store, &PresetStore::published);

    QString raised;
    // Catches the error so that the checks below also run for a failed load. `raised` stays empty
    // when nothing was thrown, which matches the rows without an error.
    try {
        store.load();
    } catch (const HarvoltError &e) {
        raised = e.text();
    }
    QCOMPARE(raised, error);
    QCOMPARE(store.PresetsFileName(), m_sandbox->presetsFile());
    // Exactly one publish in every row, also with no file and after the error. In those rows it is
    // what brings the unpublished "kept" to the model.
    QCOMPARE(done.count(), 1);
    QCOMPARE(modelTitles(model), shown);
    QCOMPARE(titlesOf(store.presets()), shown);
}

void tst_preset_store::liveEditsWaitForPublish_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("move") << "first down" << QStringList{"B", "A", "C"};
    QTest::newRow("add") << "add at top" << QStringList{"New preset", "A", "B", "C"};
    QTest::newRow("remove") << "remove first" << QStringList{"B", "C"};
    QTest::newRow("rename") << "rename second" << QStringList{"A", "Renamed", "C"};
    QTest::newRow("clear") << "clear" << QStringList{};
}

// Between an edit and publish() the store holds two different lists: presets() already gives the
// new titles, while publishedPresets() and the model give the old ones.
void tst_preset_store::liveEditsWaitForPublish()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, after);

    PresetStore &store = *m_store;
    start({"A", "B", "C"});
    PresetListModel model(store);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A rename keeps the number of rows, so only this signal or a changed title could give it away
    // too early.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    editNamed(edit)(store.PresetArray());
    QCOMPARE(titlesOf(store.presets()), after);
    QCOMPARE(modelTitles(model), (QStringList{"A", "B", "C"}));
    QCOMPARE(titlesOf(store.publishedPresets()), (QStringList{"A", "B", "C"}));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(resets.count(), 0);

    store.publish();
    QCOMPARE(modelTitles(model), after);
    QCOMPARE(resets.count(), 1);
}

void tst_preset_store::sharedModelFollowsTheStore()
{
    // The window's model over the window's presets.
    PresetListModel shared(*m_store);
    // The model existed before these titles did and must show them without being made again.
    start({"One", "Two"});
    QCOMPARE(modelTitles(shared), (QStringList{"One", "Two"}));
    // The old functions reach the store they are given.
    presets_Unit::AddPreset(*m_store, Tpreset{QStringLiteral("Three"), {}, {}});
    QCOMPARE(titlesOf(m_store->PresetArray()), (QStringList{"One", "Two", "Three"}));
    QCOMPARE(modelTitles(shared), (QStringList{"One", "Two"}));
    m_store->publish();
    QCOMPARE(modelTitles(shared), (QStringList{"One", "Two", "Three"}));
    // Only the name is set and read back; the test neither loads nor saves after this, so the path
    // need not exist.
    m_store->setPresetsFileName(QStringLiteral("/elsewhere/presets.xml"));
    QCOMPARE(m_store->PresetsFileName(), QStringLiteral("/elsewhere/presets.xml"));
}

// Two owners' stores (two windows, a window and a command-line run) share nothing: lists, file,
// signals, what each last read.
void tst_preset_store::storesAreApart()
{
    QVERIFY(writeFile(m_sandbox->presetsFile(), presets_Unit::WritePresetsDocument(presetsTitled({"A", "B"}))));
    m_store->load();
    PresetStore other;
    PresetListModel otherModel(other);
    QSignalSpy otherPublished(&other, &PresetStore::published);
    // A new store has no file name either, although the first one has already loaded from its
    // file.
    QVERIFY(other.PresetsFileName().isEmpty());
    QVERIFY(other.presets().isEmpty());
    QVERIFY(other.publishedPresets().isEmpty());

    m_store->PresetArray().append(Tpreset{QStringLiteral("C"), {}, {}});
    m_store->publish();
    QCOMPARE(titlesOf(m_store->publishedPresets()), (QStringList{"A", "B", "C"}));
    QCOMPARE(otherPublished.count(), 0);
    QCOMPARE(otherModel.rowCount(), 0);

    other.PresetArray() = presetsTitled({"Mine"});
    // From here both stores name the same file, so that anything they shared through it would
    // show.
    other.setPresetsFileName(m_sandbox->presetsFile());
    other.publish();
    QCOMPARE(titlesOf(m_store->presets()), (QStringList{"A", "B", "C"}));
    QCOMPARE(modelTitles(otherModel), (QStringList{"Mine"}));
    // The other one has read nothing from the file: only the first can tell it changed since.
    m_store->save();
    // The first store wrote the file just now, so what is there is what it knows.
    QVERIFY(!m_store->changedElsewhere());
    QVERIFY(!other.changedElsewhere());
    other.save();
    // The second store has put its single preset, "Mine", over A, B, C. The first can see that,
    // because it remembers what it last read or wrote; the second made the change itself and sees
    // none.
    QVERIFY(m_store->changedElsewhere());
    QVERIFY(!other.changedElsewhere());
}

// Stores and item models need no widgets, so a QCoreApplication is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(tst_preset_store)
#include "tst_preset_store.moc"
