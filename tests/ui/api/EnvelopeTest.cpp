#include "ui/api/BrennResult.h"

#include "core/dictionary/Campo.h"
#include "platform/db/MemDataSet.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::api;
using Tipo = rtl::Variant::Type;

namespace {

std::string texto(const TJson& j) {
  return j.dump();
}

// nome, cpf, salario, admissao, foto; two rows, the second with nulls.
std::unique_ptr<db::MemDataSet> pessoas() {
  auto ds = std::make_unique<db::MemDataSet>();
  ds->AddField(u"Nome"_qs, Tipo::String, 40);
  ds->AddField(u"CPF"_qs, Tipo::String, 11);
  ds->AddField(u"salario"_qs, Tipo::Currency);
  ds->AddField(u"admissao"_qs, Tipo::DateTime);
  ds->AddField(u"foto"_qs, Tipo::Blob);
  ds->CreateDataSet();
  ds->Append();
  ds->FieldByName(u"Nome"_qs).SetAsString(u"Ana"_qs);
  ds->FieldByName(u"CPF"_qs).SetAsString(u"123"_qs);
  ds->FieldByName(u"salario"_qs).SetAsString(u"1500,5"_qs);
  ds->FieldByName(u"admissao"_qs)
      .SetAsDateTime(rtl::EncodeDate(2024, 2, 10) + rtl::EncodeTime(8, 30, 15, 0).dayNumber());
  ds->FieldByName(u"foto"_qs).SetValue(rtl::Variant(QByteArray(60, 'x')));
  ds->Post();
  ds->Append();
  ds->FieldByName(u"Nome"_qs).SetAsString(u"Bia"_qs);
  ds->Post();
  return ds;
}

}  // namespace

TEST(ItemList, KeysIgnoreCaseTheFirstWinsAndPositionsPastTheEndAreNil) {
  TBrennItemList<TBrennResultItem> lista(true);
  lista.AddObject(u"Nome"_qs, new TBrennResultItem(u"a"_qs, u"1"_qs, {}));
  lista.AddObject(u"nome"_qs, new TBrennResultItem(u"b"_qs, u"2"_qs, {}));
  lista.AddObject(new TBrennResultItem(u"c"_qs, u"3"_qs, {}));
  EXPECT_EQ(lista.GetItem(u"NOME"_qs)->ItemName(), u"a");
  int pos = 7;
  EXPECT_FALSE(lista.ContainsKey(u"cpf"_qs, pos));
  EXPECT_EQ(pos, -1);
  EXPECT_EQ(lista.GetItem(2)->ItemName(), u"c");  // empty key, still reachable
  EXPECT_EQ(lista.GetItem(3), nullptr);
  EXPECT_EQ(lista.GetItem(2)->GetDescription(), u"c: 3");
}

TEST(ItemList, ValuesTellEmptyFromNull) {
  EXPECT_TRUE(TBrennVariantValue(u"  "_qs).IsEmpty());
  EXPECT_FALSE(TBrennVariantValue(u"  "_qs).IsNull());
  EXPECT_TRUE(TBrennVariantValue(rtl::Variant()).IsEmpty());
  EXPECT_TRUE(TBrennVariantValue(rtl::Variant()).IsNull());
  const TBrennJSONValue semValor(nullptr);
  EXPECT_TRUE(semValor.IsEmpty());
  EXPECT_TRUE(semValor.IsObject());
}

TEST(ItemList, HeaderLookUpByFieldIdTrimsAndIgnoresCase) {
  const core::TCampo campo(u"id"_qs, u"Código"_qs, core::tcInt, core::tcNotNull);
  THeaderList header(true);
  header.AddObject(u"codigo"_qs, new TBrennItemHeader(u"id"_qs, u"codigo"_qs, &campo, {}));
  header.AddObject(u"nome"_qs, new TBrennItemHeader(u"nome"_qs, u"nome"_qs, &campo, {}));
  header.AddObject(u"chave"_qs, new TBrennItemHeader(u"ID "_qs, u"chave"_qs, &campo, {}));
  EXPECT_EQ(TBrennListDBResult::GetFieldNameFromHeader(u" ID "_qs, &header),
            (QStringList{u"codigo"_qs, u"chave"_qs}));
  EXPECT_TRUE(TBrennListDBResult::GetFieldNameFromHeader(u"x"_qs, nullptr).isEmpty());
  EXPECT_FALSE(TBrennListDBResult::ExistsFieldOnHeader(u"cpf"_qs, &header));
}

TEST(Envelope, MembersInTheirOrderAndEachListOnlyWhenFilled) {
  EXPECT_EQ(texto(TBrennResult().toJson()), R"({"result":{}})");

  TBrennResult r;
  r.SetResult(true);
  r.AddResult(u"id"_qs, 5);  // the Boolean gives way to an object
  r.AddResultDate(u"data"_qs, rtl::TDateTime());
  r.AddResult(u"momento"_qs, rtl::TDateTime());
  r.AddResultDate(u"dia"_qs, rtl::EncodeDate(2024, 2, 10) + 0.5);
  r.AddError(u"E1"_qs, u"um"_qs, u"ref"_qs);
  r.AddError(u"E2"_qs, u"dois"_qs, {});
  r.AddParam(u"filtro"_qs, TJson{{"a", 1}});
  r.AddHeader(u"versao"_qs, u"1.0"_qs);
  EXPECT_EQ(texto(r.toJson()),
            R"({"_framework":{"versao":"1.0"},"_params":{"filtro":{"a":1}},)"
            R"("_erro":[["E1","um","ref"],["E2","dois",""]],)"
            R"("result":{"id":5,"data":null,"momento":"1899-12-30 00:00:00","dia":"2024-02-10"}})");
}

TEST(Envelope, StreamsGoOutAsByteArraysAndComeBack) {
  TBrennResult r;
  r.SetResultStream(
      QByteArray("\x00\xff"
                 "a",
                 3));
  EXPECT_EQ(texto(*r.getResult()), "[0,255,97]");
  EXPECT_EQ(r.toStream(), QByteArray("\x00\xff"
                                     "a",
                                     3));
}

TEST(DsToJson, EmptySetsRowFormsAndColumnRules) {
  db::MemDataSet vazio;
  vazio.AddField(u"a"_qs, Tipo::String, 1);
  vazio.CreateDataSet();
  EXPECT_EQ(texto(dsToJson(&vazio, true)), "{}");
  EXPECT_EQ(texto(dsToJson(&vazio, false)), R"({"_cabecalho":{},"_total":0,"_dados":[]})");
  EXPECT_EQ(texto(dsToJson(nullptr, false)), R"({"_cabecalho":{},"_total":0,"_dados":[]})");

  auto ds = pessoas();
  EXPECT_EQ(texto(dsToJson(ds.get(), false, nullptr, rcApenas, u" Nome , CPF "_qs)),
            R"({"_cabecalho":{"nome":0,"cpf":1},"_total":2,"_dados":[["Ana","123"],["Bia",null]]})");
  EXPECT_EQ(texto(dsToJson(ds.get(), true, nullptr, rcIgnorar, u"foto, CPF"_qs, true)),
            R"({"_dados":[{"nome":"Ana","salario":1500.5,"admissao":"2024-02-10 08:30"},{"nome":"Bia"}]})");
  // A blank list renders every column, whatever the rule; blobs on one line.
  const TJson tudo = dsToJson(ds.get(), true, nullptr, rcApenas, u" , "_qs);
  EXPECT_EQ(tudo["_dados"][0]["foto"].get<std::string>().size(), 80u);
  EXPECT_TRUE(tudo["_dados"][1]["foto"].is_null());
}

TEST(DsToJson, SubFieldsTakeTheRowsOfTheirKeyWithoutTheKey) {
  auto ds = pessoas();
  db::MemDataSet dependentes;
  dependentes.AddField(u"nome"_qs, Tipo::String, 20);
  dependentes.AddField(u"filho"_qs, Tipo::String, 20);
  dependentes.CreateDataSet();
  for (const char* f : {"Caio", "Duda"}) {
    dependentes.Append();
    dependentes.FieldByName(u"nome"_qs).SetAsString(u"Ana"_qs);
    dependentes.FieldByName(u"filho"_qs).SetAsString(QString::fromUtf8(f));
    dependentes.Post();
  }
  TSubCampos sub;
  sub.insert(u"cpf"_qs, TSubCampo{u"cpf"_qs, u"nome"_qs, &dependentes, true});
  const TJson j = dsToJson(ds.get(), true, &sub, rcApenas, u"nome,cpf"_qs);
  EXPECT_EQ(texto(j["_dados"]),
            R"([{"nome":"Ana","cpf":[{"filho":"Caio"},{"filho":"Duda"}]},{"nome":"Bia","cpf":null}])");
}

TEST(ListResult, HeaderSizesTypesRowsAndHistoryOnlyWithAProcess) {
  const core::TCampo codigo(u"id"_qs, u"Id"_qs, core::tcInt, core::tcNotNull);
  const core::TCampo longo(u"grande"_qs, u"Grande"_qs, core::tcLongInt, core::tcNull);
  const core::TCampo momento(u"admissao"_qs, u""_qs, core::tcTimeStamp, core::tcNull);
  const core::TCampo foto(u"foto"_qs, u"Foto"_qs, core::tcBlob, core::tcNull);
  const core::TCampo valor(u"salario"_qs, u"Salário"_qs, core::tcDecimal, 15, 2, core::tcNull, u" 0 "_qs);

  auto ds = std::make_unique<db::MemDataSet>();
  ds->AddField(u"id"_qs, Tipo::String, 5);  // text holding a number: the header type decides
  ds->AddField(u"grande"_qs, Tipo::Integer);
  ds->AddField(u"admissao"_qs, Tipo::DateTime);
  ds->AddField(u"foto"_qs, Tipo::Blob);
  ds->AddField(u"salario"_qs, Tipo::Float);
  ds->CreateDataSet();
  ds->Append();
  ds->FieldByName(u"id"_qs).SetAsString(u"7"_qs);
  ds->FieldByName(u"admissao"_qs)
      .SetAsDateTime(rtl::EncodeDate(2024, 2, 10) + rtl::EncodeTime(8, 30, 15, 0).dayNumber());
  ds->FieldByName(u"foto"_qs).SetValue(rtl::Variant(QByteArray(60, 'x')));
  ds->FieldByName(u"salario"_qs).SetAsFloat(12.5);
  ds->Post();

  auto lista = std::make_unique<TBrennListDBResult>(true);
  auto* header = new THeaderList(true);
  header->AddObject(u"id"_qs, new TBrennItemHeader(u" ID "_qs, u"id"_qs, &codigo, u"Código"_qs));
  header->AddObject(u"grande"_qs, new TBrennItemHeader(u"grande"_qs, u"grande"_qs, &longo, {}));
  header->AddObject(u"admissao"_qs, new TBrennItemHeader(u"admissao"_qs, u"admissao"_qs, &momento, {}));
  header->AddObject(u"foto"_qs, new TBrennItemHeader(u"foto"_qs, u"foto"_qs, &foto, {}));
  header->AddObject(u"salario"_qs, new TBrennItemHeader(u"salario"_qs, u"salario"_qs, &valor, {}));
  auto* dic = new TDicionarioList(false);
  dic->AddObject(u" Pessoas "_qs, &codigo);
  lista->SetHeader(header);
  lista->SetDicionario(dic);
  lista->SetDataset(ds.release());
  lista->SetFiltros({u"ativo"_qs});
  lista->SetModoHistorico(2, 2024, u"  "_qs);

  TBrennResult r;
  r.SetResult(std::move(lista));
  const TJson j = r.toJson()["result"];
  const TJson& cab = j["_cabecalho"];
  EXPECT_EQ(texto(cab[0]), R"({"nome":"id","titulo":"Código","tipo":"tcInt","tamanho":15,"precisao":0,)"
                           R"("default":null,"descricao":"Id","opcoes":[]})");
  EXPECT_EQ(cab[1]["tamanho"], 38);
  EXPECT_EQ(cab[2]["tamanho"], 16);
  EXPECT_EQ(cab[2]["titulo"], "admissao");  // no title: the field's name
  EXPECT_EQ(cab[4]["default"], " 0 ");
  EXPECT_FALSE(j.contains("_historico"));
  const TJson& linha = j["_dados"][0];
  EXPECT_EQ(linha[0], 7);
  EXPECT_TRUE(linha[1].is_null());
  EXPECT_EQ(linha[2], "2024-02-10 08:30");
  EXPECT_EQ(linha[3].get<std::string>().find("\r\n"), 76u);  // MIME lines in a list
  EXPECT_EQ(linha[4], 12.5);
  EXPECT_EQ(texto(j["_filtros"]), R"(["ativo"])");
  EXPECT_EQ(texto(j["_dic"]), R"(["pessoas"])");
  EXPECT_EQ(j["_total"], 1);
}
