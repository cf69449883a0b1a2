#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace kelpo::db {
namespace {

using Type = rtl::Variant::Type;

struct Person {
  int id;
  const char* nome;
  int idGrupo;
  const char* tipo;
  const char* valor;
  int day;  // of 03/2024, 0 for null
};

constexpr Person kPeople[] = {
    {1, "Ana", 10, "V", "4,99", 1}, {2, "bruno", 20, "F", "10", 15}, {3, "Carla", 10, "F", "1,5", 0},
    {4, "ana", 20, "V", "0", 31},   {5, "Beatriz", 10, "F", "", 2},
};

class People : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.AddField("id", Type::Integer);
    ds.AddField("nome", Type::String, 60);
    ds.AddField("idGrupo", Type::Integer);
    ds.AddField("tipo", Type::String, 1);
    ds.AddField("valor", Type::Currency);
    ds.AddField("data", Type::DateTime);
    ds.CreateDataSet();
    for (const Person& p : kPeople) {
      ds.Append();
      ds.FieldByName("id").SetAsInteger(p.id);
      ds.FieldByName("nome").SetAsString(p.nome);
      ds.FieldByName("idgrupo").SetAsInteger(p.idGrupo);
      ds.FieldByName("TIPO").SetAsString(p.tipo);
      ds.FieldByName("valor").SetAsString(p.valor);
      if (p.day) ds.FieldByName("data").SetAsDateTime(rtl::EncodeDate(2024, 3, p.day));
      ds.Post();
    }
    ds.First();
  }

  std::vector<int> ids() {
    std::vector<int> out;
    for (ds.First(); !ds.Eof(); ds.Next()) out.push_back(ds.FieldByName("id").AsInteger());
    return out;
  }

  MemDataSet ds;
};

TEST_F(People, FieldsConvertAndReadAsTheScreensExpect) {
  ASSERT_TRUE(ds.Locate("id", 1));
  ds.Edit();
  Field& valor = ds.FieldByName("valor");
  Field& nome = ds.FieldByName("nome");
  Field& id = ds.FieldByName("id");
  struct Case {
    Field* field;
    QString input;
    QString asString;
    bool null;
  };
  const Case cases[] = {
      {&valor, "4,99", "4,99", false}, {&valor, "1,50", "1,5", false},   {&valor, "0", "0", false},
      {&valor, "", "", true},          {&nome, "  x  ", "  x  ", false}, {&nome, "", "", true},
      {&id, " 42 ", "42", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.toStdString());
    c.field->SetAsString(c.input);
    EXPECT_EQ(c.field->AsString(), c.asString);
    EXPECT_EQ(c.field->IsNull(), c.null);
  }
  valor.SetAsString("4,99");
  EXPECT_EQ(valor.AsCurrency(), rtl::Currency::fromRaw(49900));
  EXPECT_EQ(valor.Value().type(), Type::Currency);
  EXPECT_THROW(id.SetAsString("1,5"), rtl::EConvertError);
  ds.Cancel();
}

TEST_F(People, DecimalTextReadsAsTheBrazilianSettingsWriteIt) {
  MemDataSet m;
  m.AddField("valor", Type::Currency);
  m.AddField("taxa", Type::Float);
  m.CreateDataSet();
  m.Append();
  struct Case {
    const char* input;
    double value;  // NaN: refused
  };
  const double refused = std::nan("");
  const Case cases[] = {
      {"1.234,5", 1234.5}, {"-12,25", -12.25}, {"1.234.567,8", 1234567.8}, {"12500", 12500},
      {"12.500", refused}, {"1.5", refused},   {"1.23,4", refused},        {"12,5,1", refused},
      {"1,2.3", refused},  {"abc", refused},
  };
  for (const char* field : {"valor", "taxa"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(field) + " " + c.input);
      Field& f = m.FieldByName(field);
      f.Clear();
      if (std::isnan(c.value)) {
        EXPECT_THROW(f.SetAsString(c.input), rtl::EConvertError);
        EXPECT_TRUE(f.IsNull());
      } else {
        f.SetAsString(c.input);
        EXPECT_DOUBLE_EQ(f.AsFloat(), c.value);
      }
    }
  }
  m.FieldByName("taxa").SetAsString("1,5E3");
  EXPECT_DOUBLE_EQ(m.FieldByName("taxa").AsFloat(), 1500);
}

TEST_F(People, WholeNumbersThatDoNotFitAreRefused) {
  MemDataSet m;
  m.AddField("big", Type::Integer);
  m.AddField("text", Type::String);
  m.CreateDataSet();
  m.Append();
  m.FieldByName("big").SetAsLargeInt(int64_t(5'000'000'000));
  EXPECT_EQ(m.FieldByName("big").AsLargeInt(), 5'000'000'000);
  EXPECT_THROW(m.FieldByName("big").AsInteger(), rtl::EConvertError);
  m.FieldByName("text").SetAsString("12345678901234567890");
  EXPECT_THROW(m.FieldByName("text").AsLargeInt(), rtl::EConvertError);
  m.FieldByName("text").SetAsString("-42");
  EXPECT_EQ(m.FieldByName("text").AsInteger(), -42);
}

TEST_F(People, FieldErrors) {
  EXPECT_EQ(ds.FindField("nada"), nullptr);
  try {
    ds.FieldByName("nada");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.kind(), EDatabaseError::Kind::Usage);
    EXPECT_EQ(e.Message(), "Field 'nada' not found");
  }
  EXPECT_THROW(ds.FieldByName("nome").SetAsString("x"), EDatabaseError);  // browse state
  ds.FieldByName("nome").SetRequired(true);
  ds.Append();
  EXPECT_THROW(ds.Post(), EDatabaseError);
  EXPECT_EQ(ds.State(), dsInsert);
  ds.Cancel();
  EXPECT_EQ(ds.RecordCount(), 5);
}

TEST_F(People, EditCancelRestoresAndOldValueShowsTheStoredValue) {
  ds.Locate("id", 3);
  ds.Edit();
  ds.FieldByName("nome").SetAsString("Carla Maria");
  EXPECT_EQ(ds.FieldByName("nome").OldValue().toString(), "Carla");
  EXPECT_EQ(ds.FieldByName("nome").AsString(), "Carla Maria");
  EXPECT_TRUE(ds.Modified());
  ds.Cancel();
  EXPECT_EQ(ds.FieldByName("nome").AsString(), "Carla");

  ds.Insert();
  EXPECT_TRUE(ds.FieldByName("nome").OldValue().isNull());
  ds.FieldByName("id").SetAsInteger(99);
  ds.Cancel();
  EXPECT_EQ(ds.RecordCount(), 5);
  EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);  // back on the row it left
}

TEST_F(People, MovingWhileEditingPostsFirst) {
  ds.First();
  ds.Edit();
  ds.FieldByName("nome").SetAsString("Ana Paula");
  ds.Next();
  EXPECT_EQ(ds.State(), dsBrowse);
  EXPECT_EQ(ds.Lookup("id", 1, "nome").toString(), "Ana Paula");
}

TEST_F(People, InsertGoesBeforeTheCurrentRowAndDeleteRemovesIt) {
  ds.Locate("id", 3);
  ds.Insert();
  ds.FieldByName("id").SetAsInteger(7);
  ds.Post();
  EXPECT_EQ(ds.RecNo(), 3);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 7, 3, 4, 5}));
  ds.Locate("id", 7);
  ds.Delete();
  EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(People, CursorBoundaries) {
  ds.Last();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 5);
  ds.Next();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 5);
  EXPECT_EQ(ds.MoveBy(-10), -4);
  EXPECT_TRUE(ds.Bof());
  ds.SetRecNo(3);
  EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);
  EXPECT_FALSE(ds.Bof() || ds.Eof());

  MemDataSet empty;
  empty.AddField("id", Type::Integer);
  empty.CreateDataSet();
  EXPECT_TRUE(empty.Bof() && empty.Eof() && empty.IsEmpty());
  EXPECT_EQ(empty.RecNo(), 0);
  EXPECT_TRUE(empty.FieldByName("id").IsNull());
  EXPECT_THROW(empty.Delete(), EDatabaseError);
  empty.Edit();  // on an empty dataset Edit inserts
  EXPECT_EQ(empty.State(), dsInsert);
}

TEST_F(People, EventsFireInOrder) {
  std::vector<std::string> log;
  auto on = [&](const char* name) { return [&log, name](DataSet&) { log.push_back(name); }; };
  ds.BeforePost = on("BeforePost");
  ds.AfterPost = on("AfterPost");
  ds.BeforeDelete = on("BeforeDelete");
  ds.AfterDelete = on("AfterDelete");
  ds.BeforeEdit = on("BeforeEdit");
  ds.AfterEdit = on("AfterEdit");
  ds.BeforeInsert = on("BeforeInsert");
  ds.AfterInsert = on("AfterInsert");
  ds.AfterScroll = on("AfterScroll");
  ds.BeforeCancel = on("BeforeCancel");
  ds.AfterCancel = on("AfterCancel");
  ds.OnNewRecord = [&](DataSet& d) {
    log.push_back("OnNewRecord");
    d.FieldByName("tipo").SetAsString("V");
  };
  struct Case {
    const char* what;
    std::function<void()> action;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"append", [&] { ds.Append(); }, {"BeforeInsert", "OnNewRecord", "AfterInsert", "AfterScroll"}},
      {"post insert",
       [&] {
         ds.FieldByName("id").SetAsInteger(6);
         ds.Post();
       },
       {"BeforePost", "AfterPost"}},
      {"edit", [&] { ds.Edit(); }, {"BeforeEdit", "AfterEdit"}},
      {"cancel edit", [&] { ds.Cancel(); }, {"BeforeCancel", "AfterCancel"}},
      {"edit and scroll",
       [&] {
         ds.Edit();
         ds.Prior();
       },
       {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "AfterScroll"}},
      {"delete", [&] { ds.Delete(); }, {"BeforeDelete", "AfterDelete", "AfterScroll"}},
      {"cancel insert",
       [&] {
         ds.Insert();
         ds.Cancel();
       },
       {"BeforeInsert", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel", "AfterCancel",
        "AfterScroll"}},
      {"controls disabled",
       [&] {
         ds.DisableControls();
         ds.First();
         ds.Next();
         ds.EnableControls();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    c.action();
    EXPECT_EQ(log, c.expected);
  }
  EXPECT_TRUE(ds.Locate("id", 6));
  EXPECT_EQ(ds.FieldByName("tipo").AsString(), "V");  // set by OnNewRecord
}

TEST_F(People, LocateWithOptions) {
  struct Case {
    const char* fields;
    std::vector<rtl::Variant> values;
    LocateOptions options;
    int id;  // 0: not found
  };
  const Case cases[] = {
      {"nome;idGrupo", {"ana", 20}, 0, 4},
      {"nome;idGrupo", {"ANA", 10}, loCaseInsensitive, 1},
      {"nome;idGrupo", {"ANA", 10}, 0, 0},
      {"NOME", {"b"}, loPartialKey | loCaseInsensitive, 2},
      {"nome", {"Be"}, loPartialKey, 5},
      {"nome", {"Be"}, 0, 0},
      {"idGrupo", {"20"}, 0, 2},  // text converted to the field's type
      {"valor", {rtl::Currency::fromRaw(15000)}, 0, 3},
      {"valor", {""}, 0, 5},  // empty text finds null
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    ds.Last();
    EXPECT_EQ(ds.Locate(c.fields, c.values, c.options), c.id != 0);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), c.id ? c.id : 5);  // unmoved when not found
  }
  EXPECT_EQ(ds.Lookup("nome;idGrupo", {"Carla", 10}, "valor").toString(), "1,5");
  EXPECT_TRUE(ds.Lookup("id", 42, "nome").isNull());
  EXPECT_THROW(ds.Locate("nome;idGrupo", std::vector<rtl::Variant>{"Ana"}), EDatabaseError);
}

TEST_F(People, FilterTexts) {
  struct Case {
    const char* filter;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"(tipo = 'V') or (id >= 3)", {1, 3, 4, 5}},
      {"data >= #02/03/2024# and data < #31/03/2024#", {2, 5}},
      {"data is null", {3}},
      {"not (data is not null) or [idGrupo] <> 10", {2, 3, 4}},
      {"nome like 'B%'", {5}},
      {"nome like '%a'", {1, 3, 4}},
      {"nome not like '%r%'", {1, 4}},
      {"valor > 1,5 AND valor <= 10", {1, 2}},
      {"valor = 1.5", {3}},
      {"nome = 'Ana' or nome = 'O''Brien'", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    ds.SetFilter(c.filter);
    ds.SetFiltered(true);
    EXPECT_EQ(ids(), c.ids);
    EXPECT_EQ(ds.RecordCount(), int(c.ids.size()));
    ds.SetFiltered(false);
  }
  EXPECT_EQ(ds.RecordCount(), 5);
  for (const char* bad : {"nome = ", "(id = 1", "id == 'x", "id = #31/02/2024#", "nome like 3"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ds.SetFilter(bad), EDatabaseError);
  }
  EXPECT_THROW(ds.SetFilter("semcampo = 1"), EDatabaseError);

  // Long chains evaluate without recursion; deep nesting is refused, not a crash.
  QStringList terms;
  for (int i = 0; i < 100'000; ++i) terms << QStringLiteral("id = %1").arg(i % 2 ? 1000 + i : 4);
  ds.SetFilter(terms.join(" or ") + " and id > 3");
  ds.SetFiltered(true);
  EXPECT_EQ(ids(), (std::vector<int>{4}));
  ds.SetFiltered(false);
  EXPECT_THROW(ds.SetFilter(QString(30'000, '(') + "id = 1" + QString(30'000, ')')), EDatabaseError);
  EXPECT_THROW(ds.SetFilter(QString("not ").repeated(30'000) + "id = 1"), EDatabaseError);
  ds.SetFilter(QString(150, '(') + "id = 1" + QString(150, ')'));

  ds.SetFilterPredicate([](const DataSet& d) { return d.FieldByName("idGrupo").AsInteger() == 20; });
  ds.SetFilter("");
  ds.SetFiltered(true);
  EXPECT_EQ(ids(), (std::vector<int>{2, 4}));
}

TEST_F(People, SortsAndKeepsBookmarks) {
  ds.Locate("id", 3);
  const TBookmark carla = ds.GetBookmark();
  ds.SetSort("nome DESC");
  EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);       // sorting keeps the row
  EXPECT_EQ(ids(), (std::vector<int>{2, 4, 3, 5, 1}));  // byte order: lower case after upper
  ds.SetSort("idGrupo, valor desc");
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 5, 2, 4}));  // null valor last when descending
  ds.SetSort("valor");
  EXPECT_EQ(ids(), (std::vector<int>{5, 4, 3, 1, 2}));  // null first when ascending
  EXPECT_THROW(ds.SetSort("nada"), EDatabaseError);
  EXPECT_EQ(ds.Sort(), "valor");

  ds.SetFilter("idGrupo = 10");
  ds.SetFiltered(true);
  ASSERT_TRUE(ds.BookmarkValid(carla));
  ds.GotoBookmark(carla);
  EXPECT_EQ(ds.FieldByName("nome").AsString(), "Carla");
  ds.SetFilter("idGrupo = 20");
  EXPECT_FALSE(ds.BookmarkValid(carla));
  EXPECT_THROW(ds.GotoBookmark(carla), EDatabaseError);
  ds.SetFiltered(false);
  ds.SetSort("");
  ds.GotoBookmark(carla);
  ds.Delete();
  EXPECT_FALSE(ds.BookmarkValid(carla));
}

TEST_F(People, RefreshKeepsTheRowAndReappliesTheFilter) {
  ds.SetFilter("tipo = 'F'");
  ds.SetFiltered(true);
  ds.Locate("id", 5);
  ds.Edit();
  ds.FieldByName("tipo").SetAsString("V");
  ds.Post();
  ds.Locate("id", 3);
  ds.Refresh();
  EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);
  EXPECT_EQ(ids(), (std::vector<int>{2, 3}));
}

TEST_F(People, CalculatedFieldsFollowTheirRow) {
  MemDataSet m;
  m.AddField("qtd", Type::Integer);
  m.AddField("preco", Type::Currency);
  m.AddField("total", Type::Currency, 0, FieldKind::Calculated);
  m.OnCalcFields = [](DataSet& d) {
    d.FieldByName("total").SetAsCurrency(d.FieldByName("preco").AsCurrency() *
                                         d.FieldByName("qtd").AsInteger());
  };
  m.CreateDataSet();
  m.Append();
  m.FieldByName("qtd").SetAsInteger(3);
  m.FieldByName("preco").SetAsString("2,5");
  EXPECT_EQ(m.FieldByName("total").AsString(), "7,5");  // recalculated while editing
  m.Post();
  m.Append();
  m.FieldByName("qtd").SetAsInteger(1);
  m.Post();
  m.SetFilter("total > 1");
  m.SetFiltered(true);
  EXPECT_EQ(m.RecordCount(), 1);
  EXPECT_EQ(m.FieldByName("total").AsString(), "7,5");
}

class Recorder : public DataSetObserver {
 public:
  void rowChanged(DataSet&) override { events.push_back("row"); }
  void dataChanged(DataSet&, int row) override { events.push_back("data " + std::to_string(row)); }
  void reset(DataSet&) override { events.push_back("reset"); }
  void stateChanged(DataSet& d) override {
    static const char* const kNames[] = {"inactive", "browse", "edit", "insert", "calc"};
    events.push_back(std::string(kNames[d.State()]));
  }
  void destroyed(DataSet&) override { events.push_back("destroyed"); }
  std::vector<std::string> events;
};

TEST_F(People, ObserversHearMovesChangesAndResets) {
  Recorder r;
  ds.AddObserver(&r);
  ds.Next();
  ds.Edit();
  ds.FieldByName("nome").SetAsString("x");
  ds.Post();
  ds.DisableControls();
  ds.Last();
  ds.EnableControls();
  ds.RemoveObserver(&r);
  ds.First();
  EXPECT_EQ(r.events, (std::vector<std::string>{"row", "edit", "data 1", "browse", "data 1", "reset"}));
}

TEST_F(People, ObserversHearStateChangesOnceEach) {
  Recorder r;
  ds.AddObserver(&r);
  const struct {
    std::function<void()> action;
    std::vector<std::string> heard;
  } cases[] = {
      {[&] { ds.Edit(); }, {"edit"}},
      {[&] { ds.Edit(); }, {}},  // already editing
      {[&] { ds.Cancel(); }, {"browse", "reset"}},
      {[&] { ds.Insert(); }, {"insert", "reset", "row"}},
      {[&] { ds.FieldByName("id").SetAsInteger(9); }, {"data 0"}},
      {[&] { ds.Post(); }, {"browse", "reset"}},
      {[&] { ds.Edit(); }, {"edit"}},
      {[&] { ds.Delete(); }, {"browse", "reset", "row"}},
      // A state that changes while controls are disabled is told once they are enabled.
      {[&] {
         ds.DisableControls();
         ds.Edit();
         ds.Post();
         ds.Edit();
         ds.EnableControls();
       },
       {"edit", "reset"}},
      {[&] {
         ds.DisableControls();
         ds.Cancel();
         ds.Edit();
         ds.EnableControls();
       },
       {"reset"}},  // edit again: nothing to tell
      {[&] { ds.Close(); }, {"inactive", "reset"}},
      {[&] { ds.Open(); }, {"browse", "reset"}},  // the rows of a memory dataset go with the close
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    r.events.clear();
    cases[i].action();
    EXPECT_EQ(r.events, cases[i].heard);
  }
  ds.RemoveObserver(&r);
}

// Drops another observer when it hears of a change, as a screen deleting its grid would.
class Dropper : public DataSetObserver {
 public:
  Dropper(DataSet& d, DataSetObserver* victim) : d_(d), victim_(victim) {}
  void stateChanged(DataSet&) override { d_.RemoveObserver(victim_); }
  void destroyed(DataSet& d) override { d.RemoveObserver(this); }

 private:
  DataSet& d_;
  DataSetObserver* victim_;
};

TEST(DataSetObservers, DestructionIsHeardOnceAndDroppedObserversAreSkipped) {
  Recorder first, dropped, last;
  {
    MemDataSet d;
    d.AddField("id", Type::Integer);
    Dropper dropper(d, &dropped);
    d.AddObserver(&first);
    d.AddObserver(&dropper);
    d.AddObserver(&dropped);
    d.AddObserver(&last);
    d.CreateDataSet();
    EXPECT_EQ(dropped.events, std::vector<std::string>{}) << "dropped before its turn";
    EXPECT_EQ(last.events.front(), "browse");
    first.events.clear();
    last.events.clear();
    d.RemoveObserver(&dropper);
    d.AddObserver(&dropper);  // its destroyed handler removes itself
  }
  EXPECT_EQ(first.events, std::vector<std::string>{"destroyed"});
  EXPECT_EQ(last.events, std::vector<std::string>{"destroyed"});
}

TEST_F(People, BookmarkAtNamesAVisibleRowWithoutMoving) {
  ds.SetSort("nome DESC");
  ds.SetFilter("idGrupo = 10");
  ds.SetFiltered(true);
  ds.SetRecNo(2);
  std::vector<TBookmark> marks;
  for (int row = 0; row < ds.RecordCount(); ++row) marks.push_back(ds.bookmarkAt(row));
  EXPECT_EQ(ds.RecNo(), 2);
  EXPECT_EQ(ds.bookmarkAt(-1), -1);
  EXPECT_EQ(ds.bookmarkAt(ds.RecordCount()), -1);
  for (size_t row = 0; row < marks.size(); ++row) {
    ds.SetRecNo(int(row) + 1);
    EXPECT_EQ(ds.GetBookmark(), marks[row]);
  }
  ds.Close();
  EXPECT_EQ(ds.bookmarkAt(0), -1);
}

TEST_F(People, IndexLocateMatchesTheScanAndCopyFromCopiesVisibleRows) {
  ds.AddIndex("ixGrupoNome", "idGrupo;nome");
  ds.AddIndex("ixNomeCI", "nome", ixCaseInsensitive);
  const struct {
    const char* fields;
    std::vector<rtl::Variant> values;
    LocateOptions options;
    int id;
  } cases[] = {
      {"idGrupo;nome", {10, "Carla"}, 0, 3},
      {"idGrupo", {20}, 0, 2},  // leading field of the index; first in the visible order
      {"idGrupo;nome", {10, "carla"}, 0, 0},
      {"nome", {"ANA"}, loCaseInsensitive, 1},
      {"nome", {"ana"}, 0, 4},  // the case-insensitive index still honours case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    ds.First();
    EXPECT_EQ(ds.Locate(c.fields, c.values, c.options), c.id != 0);
    if (c.id) {
      EXPECT_EQ(ds.FieldByName("id").AsInteger(), c.id);
    }
  }
  // The index follows edits, inserts and deletes.
  ds.Locate("id", 3);
  ds.Edit();
  ds.FieldByName("idGrupo").SetAsInteger(30);
  ds.Post();
  ds.Append();
  ds.FieldByName("id").SetAsInteger(8);
  ds.FieldByName("idGrupo").SetAsInteger(10);
  ds.FieldByName("nome").SetAsString("Carla");
  ds.Post();
  ds.Locate("id", 1);
  ds.Delete();
  EXPECT_TRUE(ds.Locate("idGrupo;nome", {10, "Carla"}));
  EXPECT_EQ(ds.FieldByName("id").AsInteger(), 8);
  EXPECT_TRUE(ds.Locate("idGrupo;nome", {30, "Carla"}));
  EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);
  EXPECT_FALSE(ds.Locate("idGrupo;nome", {10, "Ana"}));

  ds.SetIndexName("ixGrupoNome");
  EXPECT_EQ(ids(), (std::vector<int>{5, 8, 4, 2, 3}));

  ds.SetFilter("idGrupo <> 20");
  ds.SetFiltered(true);
  MemDataSet copy;
  copy.CopyFrom(ds);
  ASSERT_EQ(copy.FieldCount(), ds.FieldCount());
  EXPECT_EQ(copy.FieldByName("valor").DataType(), Type::Currency);
  std::vector<int> copied;
  for (copy.First(); !copy.Eof(); copy.Next()) copied.push_back(copy.FieldByName("id").AsInteger());
  EXPECT_EQ(copied, (std::vector<int>{5, 8, 3}));

  MemDataSet narrow;
  narrow.AddField("nome", Type::String);
  narrow.AddField("extra", Type::Integer);
  narrow.AddIndex("ixNome", "nome");
  narrow.CreateDataSet();
  narrow.LoadFromDataSet(ds);
  EXPECT_EQ(narrow.RecordCount(), 3);
  EXPECT_TRUE(narrow.Locate("nome", "Carla"));
  EXPECT_TRUE(narrow.FieldByName("extra").IsNull());
  narrow.EmptyDataSet();
  EXPECT_TRUE(narrow.IsEmpty());
  EXPECT_FALSE(narrow.Locate("nome", "Carla"));
}

}  // namespace
}  // namespace kelpo::db
