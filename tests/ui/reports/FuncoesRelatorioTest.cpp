// The functions report expressions call, through the engine's registry.
#include "core/base/Contexto.h"
#include "platform/report/ScriptFunctions.h"
#include "ui/reports/FuncoesRelatorio.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using rtl::Variant;

namespace {

Variant chamar(const char* nome, std::vector<Variant> args = {}) {
  const auto f = report::ScriptFunctions::find(QString::fromUtf8(nome));
  if (!f) {
    ADD_FAILURE() << nome << " not registered";
    return {};
  }
  EXPECT_EQ(f->category, "Funções Kelpo");
  return f->call(args);
}

TEST(FuncoesRelatorio, TextRulesOfTheFunctions) {
  ui::reports::registrarFuncoesRelatorio();
  const struct {
    const char* nome;
    std::vector<Variant> args;
    QString esperado;
  } casos[] = {
      {"FormatarEndereco", {"Rua A", " ", "", "", "", ""}, "Rua A, S/N"},
      {"FormatarEndereco",
       {"Rua A", "10", "Centro", "89010100", "Blumenau", "SC"},
       "Rua A, N° 10, Centro, CEP: 89.010-100, Blumenau-SC"},
      {"FormatarInscricao", {"", "12345678901"}, "12345678901"},
      {"FormatarInscricao", {"3", "12345678901"}, "CPF: 123.456.789-01"},
      {"FormatarInscricao", {"1", "12345678000190"}, "CNPJ: 12.345.678/0001-90"},
      {"formatarTelefone", {"912345678", "47"}, "(47) 91234-5678"},
      {"formatarTelefone", {"33221100", ""}, "3322-1100"},
      {"GetSplitStringIndex", {"a;b;c", 3, ";"}, ""},
      {"GetSplitStringIndex", {"a;b;c", -1, ";"}, ""},
      {"GetSplitStringIndex", {"a;b;c", 2, " "}, "c"},
      {"GetSplitStringIndex", {"a,b;c", 1, ",;"}, "b"},
      {"GetMesExtenso", {"01"}, "01"},
      {"GetMesExtenso", {"3"}, "Março"},
      {"GetIrregularidades", {(1 << 8) | (1 << 10)}, "Falta\rAtraso"},
      {"GetIrregularidades", {(1 << 0) | (1 << 2)}, "Sem marcação de saída"},
      {"GetDescCategoriaESocial", {"110"}, ""},
      {"GetDescCategoriaESocial", {"103"}, "Empregado - Aprendiz"},
      {"GetDescDeficiencias", {" rf "}, "Física,Reabilitado"},
      {"GetDescReferenciaEvento", {" h "}, "Hora"},
      {"DescTipoColaborador", {"Estag"}, "Estagiário"},
      {"DescTipoColaborador", {""}, ""},
      {"FormatarHierarquia", {"01002003"}, "01.002.003"},
      {"FormatarValor", {"12345", "99\\.999;0;_"}, "12.345"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(chamar(c.nome, c.args).toString(), c.esperado) << c.nome << " " << c.esperado;
  EXPECT_EQ(chamar("GetDescCategoriaESocial", {"101"}).toString(),
            "Empregado - Geral, inclusive o empregado público da administração direta ou indireta contratado "
            "pela CLT");
  EXPECT_EQ(report::ScriptFunctions::find("minutesToTimeString")->signature,
            "function minuteToTimeString( horas : Currency; brancoSeZero : Boolean ) : String;");
}

class FuncoesRelatorioBanco : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    ui::reports::registrarFuncoesRelatorio();
    c.Execute(QStringLiteral(R"(
      create table pessoas (id int, codigo varchar(10), dataadmissao date);
      insert into pessoas values (1, '0001', '2020-03-05'), (2, '0002', null);
      create table tipo_logradouro (codigo varchar(5), descricao varchar(40));
      insert into tipo_logradouro values ('R', 'Rua');
    )"));
  }
  core::TContextoScope contexto{core::TContexto{.conexao = &c}};
};

TEST_F(FuncoesRelatorioBanco, AdmissionDatesAndStreetTypesFromTheDatabase) {
  const QString branco(10, u' ');
  const struct {
    int id;
    const char* matricula;
    QString esperado;
  } casos[] = {{0, "", branco}, {1, "", "05/03/2020"}, {0, "0001", "05/03/2020"},
               {2, "", branco}, {9, "", branco},       {0, "x'; drop table pessoas; --", branco}};
  for (const auto& c : casos)
    EXPECT_EQ(chamar("GetDataAdmissaoColaborador", {c.id, c.matricula}).toString(), c.esperado) << c.id;
  EXPECT_EQ(chamar("TipoLogradouro", {"R"}).toString(), "Rua");
  EXPECT_EQ(chamar("TipoLogradouro", {"Z"}).toString(), "");
  EXPECT_TRUE(chamar("BaseKelpo").toString().endsWith("(" + texto("select current_schema()") + ")"));
}

}  // namespace
