// The register validation report screen: its boxes, what it refuses to run,
// and the print it hands to the report engine.
#include "ui/validation/forms/ScrValidacaoDadosCadastrais.h"

#include "core/base/Ganchos.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uCompetencia.h"
#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/Query.h"
#include "platform/report/ReportCapture.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/ScriptedAnswers.h"
#include "ui/forms/FrmModeloLista.h"
#include "ui/pickers/forms/FrameTipoPessoa.h"
#include "ui/pickers/forms/FrameTipoPessoaSel.h"
#include "ui/validation/RptValidacaoDadosCadastrais.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

const char* const kListas[] = {
    "TFormFuncionarioLista", "TFormEstagiarioLista",  "TFormSocioDiretorLista",
    "TFormAutonomoLista",    "TFormEstatutarioLista", "TFormServidorAposentadoLista",
    "TFormPensionistaLista", "TFormTerceirosLista",   "TFormCandidatosLista"};

class FormPessoasLista : public TFormModeloLista, public IListaPessoas {
 public:
  explicit FormPessoasLista(QWidget* parent = nullptr) : TFormModeloLista(parent) {
    setDataSetProprio(builderPessoas()->CreateQuery(true));
  }
  std::unique_ptr<core::TQueryBuilder> builderPessoas() override {
    auto b = std::make_unique<core::TQueryBuilder>(QStringLiteral("pessoas"), QString(), true);
    b->setOrderBy(QStringLiteral("id"));
    return b;
  }
};

// Occurrence dialogs shown, errors first.
class Ocorrencias : public core::TInteracaoSemTela {
 public:
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    QStringList l;
    for (const auto* lista : {erros, advertencias})
      if (lista)
        for (const auto& m : *lista) l << m.texto;
    mostradas.push_back(l);
    return false;
  }
  std::vector<QStringList> mostradas;
};

class ValidacaoDadosCadastrais : public ::testing::Test {
 protected:
  ValidacaoDadosCadastrais() {
    for (const char* n : kListas) widgets::RegisterFormClass<FormPessoasLista>(QString::fromLatin1(n));
    cad.pacoteESocial();
    cad.c.Execute(
        "create table variaveis_usuario (aplicativo varchar(20), modulo varchar(20), rotina varchar(100),"
        " variavel varchar(100), valor text, idUsuario int,"
        " primary key (aplicativo, modulo, rotina, variavel, idUsuario))");
    cad.inserir("configuracoes", {{"id", 1}, {"matriculaPorHierarquia", "0"}});
    cad.hierarquia("01", "11222333000181", {{"nome", "Matriz"}});
    competencia.setId(1);
    competencia.setMesAno(3, 2024);
    contexto.conexao = &cad.c;
    contexto.competenciaFolha = &competencia;
    contexto.interacao = &interacao;
    escopo = std::make_unique<core::TContextoScope>(contexto);
    core::ganchos().instalar(
        reports::TApresentadorRelatorio{[this](const report::RenderedDocument& d, const QString&, int, bool, int) {
          for (int i = 0; i < d.pageCount(); ++i) paginas << d.pageText(i);
        }});
  }
  ~ValidacaoDadosCadastrais() override {
    for (const char* n : kListas) widgets::UnregisterFormClass(QString::fromLatin1(n));
  }
  std::unique_ptr<TFormValidacaoDadosCadastrais> abrir() {
    auto f = TFormModelo::CreateAcesso<TFormValidacaoDadosCadastrais>(true);
    f->show();
    return f;
  }
  QList<QCheckBox*> onze(const TFormValidacaoDadosCadastrais& f) {
    return {f.chkErros,
            f.chkCriticas,
            f.chkAdvertencias,
            f.chkValidarColaboradores,
            f.chkValidarCargos,
            f.chkValidarFuncoes,
            f.chkValidarHorariosTrabalho,
            f.chkValidarHierarquias,
            f.chkValidarDepartamentos,
            f.chkValidarEventos,
            f.chkValidarEstabelecimentos,
            f.chkIncluirInativos};
  }

  test::CadastrosTeste cad{{"pessoas",
                            "hierarquias",
                            "departamentos",
                            "pt_pessoas_escalas",
                            "tabela_paises",
                            "tabela_grauescolaridades",
                            "configuracoes",
                            "camposobrigatorios",
                            "pessoas_dependentes",
                            "pessoas_contratos_trabalho",
                            "pessoas_transferencias",
                            "pessoas_movimentacoes",
                            "tabela_movimentacoes",
                            "cargahoraria",
                            "estabelecimentos",
                            "lotacoes_tributarias",
                            "cargos",
                            "funcoes",
                            "tabela_municipios",
                            "relatorios",
                            "fp_eventos"}};
  core::TCompetencia competencia;
  Ocorrencias interacao;
  core::TContexto contexto;
  std::unique_ptr<core::TContextoScope> escopo;
  QStringList paginas;
};

}  // namespace

TEST_F(ValidacaoDadosCadastrais, BoxesComeUpCheckedAndFollowEachOther) {
  auto f = abrir();
  for (QCheckBox* c : onze(*f)) EXPECT_TRUE(c->isChecked()) << c->objectName();
  EXPECT_FALSE(f->chkPaginaPorColaborador->isChecked());

  cad.pessoa(7, "01", "Ana");
  f->chkColaboradorEspecifico->setChecked(true);
  f->fraColaborador->setIdPessoa(7, false);
  EXPECT_FALSE(f->fraTipoColaborador->isEnabled());
  EXPECT_FALSE(f->chkPaginaPorColaborador->isEnabled());
  EXPECT_FALSE(f->txtHierarquiaInicial->isEnabled() && !f->chkValidarHierarquias->isChecked());
  f->chkValidarHierarquias->setChecked(false);
  EXPECT_FALSE(f->txtHierarquiaInicial->isEnabled());

  f->chkValidarColaboradores->setChecked(false);
  EXPECT_FALSE(f->chkColaboradorEspecifico->isChecked());
  EXPECT_FALSE(f->chkColaboradorEspecifico->isEnabled());
  EXPECT_EQ(f->fraColaborador->IdPessoa(), 0);
  EXPECT_TRUE(f->txtHierarquiaInicial->isEnabled());
  EXPECT_FALSE(f->txtHierarquiaFinal->isEnabled()) << "the final code waits for grouping by employer";
  f->CheckBoxHierarquia->setChecked(true);
  EXPECT_TRUE(f->txtHierarquiaFinal->isEnabled());
  EXPECT_FALSE(f->txtNomeHierarquiaInicial->isEnabled());

  // What was chosen comes back; an unchecked box stays unchecked.
  f->chkCriticas->setChecked(false);
  f->SalvaVariaveis();
  auto outra = abrir();
  EXPECT_FALSE(outra->chkCriticas->isChecked());
  EXPECT_FALSE(outra->chkValidarColaboradores->isChecked());
  EXPECT_TRUE(outra->chkErros->isChecked());
}

TEST_F(ValidacaoDadosCadastrais, WrongChoicesAreToldBeforeAnythingRuns) {
  auto f = abrir();
  for (QCheckBox* c : onze(*f)) c->setChecked(false);
  f->chkValidarColaboradores->setChecked(true);
  f->fraTipoColaborador->marcarTodos(false);
  EXPECT_FALSE(f->Validar());
  f->chkColaboradorEspecifico->setChecked(true);
  EXPECT_FALSE(f->Validar());
  f->chkValidarColaboradores->setChecked(false);
  EXPECT_FALSE(f->Validar());
  ASSERT_EQ(interacao.mostradas.size(), 3u);
  EXPECT_EQ(interacao.mostradas[0],
            (QStringList{"Nenhum tipo de colaborador selecionado", "Nenhum tipo de análise selecionado"}));
  EXPECT_EQ(interacao.mostradas[1], (QStringList{"Nenhum tipo de análise selecionado",
                                                 "Colaborador não especificado para emissão individual"}));
  EXPECT_EQ(interacao.mostradas[2],
            (QStringList{"Nenhuma opção de validação selecionada", "Nenhum tipo de análise selecionado"}));
}

TEST_F(ValidacaoDadosCadastrais, ARunWithoutFindingsWarnsAndPrintsNothing) {
  auto f = abrir();
  for (QCheckBox* c : onze(*f)) c->setChecked(false);
  f->chkErros->setChecked(true);
  f->chkValidarCargos->setChecked(true);
  widgets::ScriptedAnswers respostas({widgets::mrOk});
  report::ReportCaptureScope captura;
  f->btnSalvarClick();
  ASSERT_EQ(respostas.messages().size(), 1u);
  EXPECT_EQ(respostas.messages()[0].text, "Nenhuma ocorrência localizada para os filtros aplicados");
  EXPECT_TRUE(captura.runs().empty());
}

TEST_F(ValidacaoDadosCadastrais, FindingsPrintNineLinkedTables) {
  cad.inserir("cargos", {{"codigo", "0001"}, {"nome", " "}, {"status", "A"}});
  auto f = abrir();
  for (QCheckBox* c : onze(*f)) c->setChecked(false);
  f->chkErros->setChecked(true);
  f->chkValidarCargos->setChecked(true);
  f->chkValidarColaboradores->setChecked(true);
  f->ComboBoxOrdenacao->setCurrentIndex(1);
  {
    report::ReportCaptureScope captura;
    f->btnSalvarClick();
    ASSERT_EQ(captura.runs().size(), 1u);
    const report::ReportCapture& run = captura.runs()[0];
    EXPECT_EQ(run.pipelines.size(), 9u);
    for (int i = 2; i <= 9; ++i) {
      const report::CapturedLink* link = run.linkOf(report::defaultPipelineName(i));
      ASSERT_NE(link, nullptr) << i;
      EXPECT_EQ(link->fields, QStringList{"idMaster"});
    }
    EXPECT_EQ(run.pipeline("DBPipeline1")->rows, (std::vector<QStringList>{{"1"}}));
    EXPECT_FALSE(run.pipeline("DBPipeline3")->rows.empty());
    EXPECT_EQ(run.parameter("ppImprimeCargos")->value.toBool(), true);
    EXPECT_EQ(run.parameter("ppImprimeColaboradores")->value.toBool(), false);
  }
  // The stored template prints the findings.
  f->btnSalvarClick();
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains("Cargos")) << paginas[0];
  EXPECT_TRUE(paginas[0].contains("Erro")) << paginas[0];
  EXPECT_FALSE(paginas[0].contains("Colaboradores")) << paginas[0];
  EXPECT_EQ(cad.c.Query("select count(*) from relatorios").rows.front().front().toInt64(), 1)
      << "the system report is stored once";
}
