// The print road: stored templates, links, parameters, outputs, the edit
// right and archived runs, over a scratch schema.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "platform/report/ReportCapture.h"
#include "platform/report/ReportError.h"
#include "platform/rtl/Exception.h"
#include "ui/reports/reportModule.h"

#include "fixtures/ReportFixtures.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace kelpo;
using namespace kelpo::ui::reports;
using namespace kelpo::report;
using report::test::band;
using report::test::field;
using report::test::inOrder;
using report::test::label;
using report::test::memData;
using report::test::pdfText;
using T = rtl::Variant::Type;

namespace {

class Usuario : public core::IUsuarioLogado {
 public:
  explicit Usuario(int grupo) : grupo_(grupo) {}
  int id() const override { return 9; }
  int idGrupo() const override { return grupo_; }
  QString login() const override { return "ana"; }
  bool hasRestricoes() const override { return false; }
  QStringList getListaHierarquias() const override { return {}; }
  QStringList getListaHierarquiasLotacao() const override { return {}; }
  QStringList getListaDepartamentos() const override { return {}; }

 private:
  int grupo_;
};

// People with their events in a sub-report under the name; the title shows
// the "ppTitulo" parameter.
ReportTemplate eventosPorPessoa() {
  ReportTemplate t;
  t.name = "Eventos";
  t.parameters = {{"ppTitulo", ParamType::String}, {"ppValor", ParamType::Integer}};
  t.body.pipeline = "DBPipeline1";
  Component titulo = label({}, 0);
  titulo.kind = ComponentKind::Expression;
  titulo.expression = "ppTitulo";
  t.body.bands.push_back(band(BandKind::Title, 8, {titulo}));
  t.body.bands.push_back(band(BandKind::Detail, 6, {field("nome", 0)}));
  Section eventos;
  eventos.pipeline = "DBPipeline2";
  eventos.bands.push_back(band(BandKind::Detail, 5, {field("evento", 20)}));
  t.body.subReports.push_back(eventos);
  return t;
}

class ReportModule : public kelpo::test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table relatorios (id serial primary key, nome varchar(100), idGrupo int, tipo varchar(10),
        formulario varchar(100), nomeArquivo varchar(100), modulo varchar(10), relatorio bytea);
      create table relatorios_salvos (id serial primary key, idRelatorio int not null, idUsuario int not null,
        nome varchar(100) not null, relatorio bytea not null);
      create table grupos_acessos (idGrupo int, codModulo varchar(5), rotina varchar(60), operacao varchar(5),
        acesso char(1));
      insert into grupos_acessos values (3, 'GR', 'formatador_relatorio', 'ACE', '0'),
                                        (4, 'GR', 'formatador_relatorio', 'ACE', '1');
    )"));
    idEventos = gravar("Relação de eventos", eventosPorPessoa().toBytes());
    core::ganchos().instalar(TApresentadorRelatorio{
        [this](const RenderedDocument& d, const QString& titulo, int, bool arquivada, int) {
          mostrados.push_back({d, titulo, arquivada});
        }});
    core::ganchos().instalar(
        TDesignerRelatorio{[this](const TModeloRelatorio& m) { editados.push_back(m); }});
  }

  int gravar(const QString& nome, const QByteArray& bytes) {
    return int(
        c.Query("insert into relatorios (nome, idGrupo, tipo, formulario, nomeArquivo, modulo, relatorio) "
                "values (:nome, 2, 'R', 'TFormRelEventos', 'RptEventos', 'FP', :rel) returning id",
                {{"nome", nome}, {"rel", bytes}})
            .rows.front()[0]
            .toInt64());
  }

  TImpressaoRelatorio impressao() {
    TImpressaoRelatorio i;
    i.dataSets = {pessoas.get(), eventos.get()};
    i.idRelatorio = idEventos;
    i.fieldLinks[0] = "idPessoa;";
    i.parametros = {{"ppTitulo", rtl::TFieldType::ftString, "EVENTOS DO MÊS"}};
    return i;
  }

  struct Mostrado {
    RenderedDocument documento;
    QString titulo;
    bool arquivada;
  };
  core::TInteracaoSemTela interacao;
  Usuario usuario{4};
  core::TContextoScope contexto{core::TContexto{.conexao = &c, .usuario = &usuario, .interacao = &interacao}};
  std::unique_ptr<db::MemDataSet> pessoas =
      memData({{"idPessoa", T::Integer}, {"nome", T::String}}, {{1, "Ana"}, {2, "Bruno"}, {3, "Célia"}});
  std::unique_ptr<db::MemDataSet> eventos = memData({{"idPessoa", T::Integer}, {"evento", T::String}},
                                                    {{2, "Horas extras"}, {1, "Salário"}, {3, "Comissão"}});
  int idEventos = 0;
  std::vector<Mostrado> mostrados;
  std::vector<TModeloRelatorio> editados;
};

TEST_F(ReportModule, StoredTemplatePrintsEachPersonsLinesUnderTheNameInThePreview) {
  ImprimeRelatorio(impressao());
  ASSERT_EQ(mostrados.size(), 1u);
  EXPECT_EQ(mostrados[0].titulo, "Relação de eventos");
  EXPECT_FALSE(mostrados[0].arquivada);
  EXPECT_TRUE(inOrder(mostrados[0].documento.pageText(0),
                      {"EVENTOS DO MÊS", "Ana", "Salário", "Bruno", "Horas extras", "Célia", "Comissão"}));
  EXPECT_TRUE(interacao.mensagens().isEmpty());
}

TEST_F(ReportModule, LinksParametersAndDataSetsReachTheEngineAsGiven) {
  // Sixteen data sets: the sixteenth has no pipeline.
  TImpressaoRelatorio i = impressao();
  i.fieldLinks[0] = "idPessoa;nome";  // no final ";": only idPessoa links
  i.parametros.push_back({"ppValor", rtl::TFieldType::ftFloat, 2.5});
  auto extra = memData({{"x", T::Integer}}, {{1}});
  while (i.dataSets.size() < 16) i.dataSets.push_back(extra.get());
  ReportCaptureScope scope;
  ImprimeRelatorio(i);
  ASSERT_EQ(scope.runs().size(), 1u);
  const ReportCapture& run = scope.runs()[0];
  ASSERT_NE(run.linkOf("DBPipeline2"), nullptr);
  EXPECT_EQ(run.linkOf("DBPipeline2")->fields, QStringList{"idPessoa"});
  EXPECT_NE(run.pipeline("DBPipeline15"), nullptr);
  EXPECT_EQ(run.pipeline("DBPipeline16"), nullptr);
  const CapturedParameter* valor = run.parameter("ppValor");
  ASSERT_NE(valor, nullptr);
  EXPECT_EQ(valor->type, ParamType::String);  // a float arrives as text
  EXPECT_EQ(valor->value.type(), T::String);
  EXPECT_EQ(TipoConvertido(rtl::TFieldType::ftCurrency), ParamType::Currency);
  EXPECT_EQ(TipoConvertido(rtl::TFieldType::ftSmallint), ParamType::String);
}

TEST_F(ReportModule, PdfBytesOrAPdfFileInsteadOfThePreview) {
  const QByteArray pdf = ImprimeRelatorioPdf(impressao());
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(inOrder(pdfText(pdf), {"EVENTOS DO MÊS", "Ana", "Salário", "Bruno", "Horas extras"}));

  QTemporaryDir dir;
  TImpressaoRelatorio i = impressao();
  i.arquivoPdf = dir.filePath("eventos.pdf");
  ImprimeRelatorio(i);
  EXPECT_TRUE(mostrados.empty());
  QFile f(i.arquivoPdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

TEST_F(ReportModule, MissingTemplatesAreToldWithoutAnException) {
  c.Execute(QStringLiteral("delete from relatorios"));
  TImpressaoRelatorio i = impressao();
  EXPECT_NO_THROW(ImprimeRelatorio(i));
  EXPECT_TRUE(ImprimeRelatorioPdf(i).isEmpty());
  i.local = TLocalRelatorio::lArquivo;
  i.nomeRelatorio = "/nao/existe/RptEventos.rtm";
  EXPECT_NO_THROW(ImprimeRelatorio(i));
  EXPECT_NO_THROW(ImprimeRelatorioSalvo(77));
  EXPECT_EQ(interacao.mensagens(), QStringList(4, "Relatório não localizado"));
  EXPECT_TRUE(mostrados.empty());
}

TEST_F(ReportModule, BadParametersAndForeignTemplatesRaiseAndLeaveTheConnectionUsable) {
  TImpressaoRelatorio i = impressao();
  i.parametros.push_back({"ppNaoDeclarado", rtl::TFieldType::ftString, "x"});
  EXPECT_THROW(ImprimeRelatorio(i), EReportError);
  EXPECT_EQ(c.Query("select count(*) from relatorios").rows.front()[0].toInt64(), 1);

  const int alheio = gravar("Alheio", QByteArray("\x00\x01TPF0 not ours", 16));
  i = impressao();
  i.idRelatorio = alheio;
  try {
    ImprimeRelatorio(i);
    ADD_FAILURE() << "no error";
  } catch (const EReportError& e) {
    EXPECT_TRUE(e.Message().contains("Alheio")) << e.Message();
  }
  QTemporaryDir dir;
  QFile f(dir.filePath("x.rtm"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("object ppReport1: TppReport");
  f.close();
  i.local = TLocalRelatorio::lArquivo;
  i.nomeRelatorio = f.fileName();
  EXPECT_THROW(ImprimeRelatorio(i), EReportError);
  EXPECT_EQ(c.Query("select count(*) from relatorios").rows.front()[0].toInt64(), 2);
  EXPECT_TRUE(mostrados.empty());
}

TEST_F(ReportModule, EditingNeedsTheRightAndHandsTheRowToTheDesigner) {
  const struct {
    int grupo;
    bool edita;
  } casos[] = {{3, false}, {5, false}, {4, true}, {-1, true}};  // "0", no row, "1", administrator
  for (const auto& caso : casos) {
    editados.clear();
    Usuario u(caso.grupo);
    core::TInteracaoSemTela avisos;
    core::TContextoScope escopo(core::TContexto{.conexao = &c, .usuario = &u, .interacao = &avisos});
    TImpressaoRelatorio i = impressao();
    i.editar = true;
    ImprimeRelatorio(i);
    EXPECT_EQ(editados.size(), caso.edita ? 1u : 0u) << caso.grupo;
    EXPECT_EQ(avisos.mensagens(),
              caso.edita ? QStringList() : QStringList{"Você não tem permissão de editar relatórios!"})
        << caso.grupo;
  }
  ASSERT_EQ(editados.size(), 1u);
  const TModeloRelatorio& m = editados[0];
  EXPECT_EQ(m.id, idEventos);
  EXPECT_EQ(m.idGrupo, 2);
  EXPECT_EQ(QStringList({m.tipo, m.formulario, m.nome, m.nomeArquivo, m.modulo}),
            QStringList({"R", "TFormRelEventos", "Relação de eventos", "RptEventos", "FP"}));
  EXPECT_TRUE(mostrados.empty());

  // Designer mode turns every print into an edit.
  setReportDesigner(true);
  ImprimeRelatorio(impressao());
  setReportDesigner(false);
  EXPECT_EQ(editados.size(), 2u);
  EXPECT_TRUE(mostrados.empty());
}

TEST_F(ReportModule, AnArchivedRunReprintsTheSamePagesWithoutData) {
  ASSERT_TRUE(SalvaRelatorio(
      {pessoas.get(), eventos.get()}, {{"ppTitulo", rtl::TFieldType::ftString, "ARQUIVADO"}},
      TLocalRelatorio::lDatabase, "Relação de eventos", TLocalRelatorio::lDatabase, "Eventos 03/2024"));
  // Saving under the same name replaces the run.
  ASSERT_TRUE(SalvaRelatorio(
      {pessoas.get(), eventos.get()}, {{"ppTitulo", rtl::TFieldType::ftString, "ARQUIVADO"}},
      TLocalRelatorio::lDatabase, "Relação de eventos", TLocalRelatorio::lDatabase, "Eventos 03/2024"));
  EXPECT_EQ(texto("select idRelatorio || ' ' || idUsuario || ' ' || nome from relatorios_salvos"),
            QString("%1 9 Eventos 03/2024").arg(idEventos));
  pessoas.reset();
  eventos.reset();
  ImprimeRelatorioSalvo(int(c.Query("select id from relatorios_salvos").rows.front()[0].toInt64()));
  ASSERT_EQ(mostrados.size(), 1u);
  EXPECT_TRUE(mostrados[0].arquivada);
  EXPECT_EQ(mostrados[0].titulo, "Eventos 03/2024");
  EXPECT_TRUE(inOrder(mostrados[0].documento.pageText(0), {"ARQUIVADO", "Ana", "Bruno", "Célia"}));

  EXPECT_FALSE(SalvaRelatorio({}, {}, TLocalRelatorio::lDatabase, "Relação de eventos",
                              TLocalRelatorio::lDatabase, "x", "tabela_inexistente"));
  EXPECT_EQ(interacao.mensagens(), QStringList{"Tabela de relatórios [tabela_inexistente] não localizada"});
}

TEST_F(ReportModule, TheExplorerIsTheRepositorysOrAMessage) {
  MostraExplorer();
  EXPECT_EQ(interacao.mensagens(), QStringList{"Não há nenhuma classe Report Explorer registrada."});
  int abertos = 0;
  core::ganchos().instalar(TExploradorRelatorios{[&] { ++abertos; }});
  MostraExplorer();
  EXPECT_EQ(abertos, 1);
}

}  // namespace
