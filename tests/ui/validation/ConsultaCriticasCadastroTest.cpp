// The batch validation of whole registers into sorted result tables.
#include "ui/validation/uConsultaCriticasCadastro.h"

#include "core/base/Ganchos.h"
#include "core/db/uCompetencia.h"
#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "ui/validation/uCriticasGeral.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

// Each row of a result table as "col|col|...".
QStringList linhas(db::DataSet& t, const QStringList& colunas) {
  QStringList out;
  for (t.First(); !t.Eof(); t.Next()) {
    QStringList l;
    for (const QString& c : colunas) l << t.FieldByName(c).AsString();
    out << l.join(u'|');
  }
  return out;
}

class ConsultaCriticasCadastro : public ::testing::Test {
 protected:
  ConsultaCriticasCadastro() {
    cad.pacoteESocial();
    cad.pais(1, "105");
    cad.hierarquia("01", "11222333000181", {{"nome", "Matriz"}});
    cad.hierarquia("02", "22333444000107", {{"nome", "Filial"}});
    cad.inserir("configuracoes", {{"id", 1}, {"matriculaPorHierarquia", "0"}});
    competencia.setId(1);
    competencia.setMesAno(3, 2024);
    contexto.conexao = &cad.c;
    contexto.competenciaFolha = &competencia;
    escopo = std::make_unique<core::TContextoScope>(contexto);
  }

  TOpcoesConsulta opcoes() const {
    TOpcoesConsulta o;
    o.OrdemEmissao = {oeNome};
    return o;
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
                            "tabela_estabelecimentos_ensino",
                            "cargos",
                            "funcoes",
                            "tabela_municipios"}};
  core::TCompetencia competencia;
  core::TContexto contexto;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(ConsultaCriticasCadastro, NothingFoundWritesNoMaster) {
  TOpcoesConsulta o = opcoes();
  o.ValidarCargos = true;
  o.ValidarFuncoes = true;
  TConsultaCriticasCadastro c(o);
  c.Processar();
  EXPECT_FALSE(c.HasOcorrencias());
  EXPECT_EQ(c.GetDataSet(QStringLiteral("master"))->RecordCount(), 0);
  EXPECT_EQ(c.GetDataSet(QStringLiteral(" cargos "))->RecordCount(), 0);
  EXPECT_EQ(c.GetDataSet(QStringLiteral("outra")), nullptr);
}

TEST_F(ConsultaCriticasCadastro, RegistersFollowTheOrderAndTheKindsAsked) {
  cad.inserir("cargos", {{"codigo", "0002"}, {"nome", "Analista"}, {"status", "A"}});
  cad.inserir("cargos", {{"codigo", "0001"}, {"nome", "Zelador"}, {"status", "A"}});
  cad.inserir("cargos", {{"codigo", "0003"}, {"nome", "Baixado"}, {"status", "I"}});
  TOpcoesConsulta o = opcoes();
  o.ValidarCargos = true;
  {
    TConsultaCriticasCadastro c(o);
    c.Processar();
    ASSERT_TRUE(c.HasOcorrencias());
    EXPECT_EQ(linhas(*c.GetDataSet(QStringLiteral("master")), {"idMaster"}), QStringList{"1"});
    // A stored position is not a duplicate of itself; inactive ones wait for their option.
    EXPECT_EQ(linhas(*c.GetDataSet(QStringLiteral("cargos")),
                     {"idMaster", "codigo", "nome", "grupoOcorrencia", "tipoOcorrencia", "campo"}),
              (QStringList{"1|0002|Analista|Informações gerais|1|codcbo",
                           "1|0001|Zelador|Informações gerais|1|codcbo"}));
  }
  o.OrdemEmissao = {oeCodigo};
  o.IncluirInativos = true;
  QStringList vistos;
  TProgressoConsulta p;
  p.cabecalho = [&](const QString& t) { vistos << t; };
  p.subCabecalho = [&](const QString& t) { vistos << t; };
  {
    TConsultaCriticasCadastro c(o);
    c.Processar(p);
    EXPECT_EQ(linhas(*c.GetDataSet(QStringLiteral("cargos")), {"codigo"}),
              (QStringList{"0001", "0002", "0003"}));
  }
  EXPECT_EQ(vistos, (QStringList{"Cadastro de cargos", "0001-Zelador", "0002-Analista", "0003-Baixado"}));
  // Rows with errors only add nothing when errors are left out.
  o.Erros = false;
  TConsultaCriticasCadastro c(o);
  c.Processar();
  EXPECT_FALSE(c.HasOcorrencias());
  EXPECT_EQ(c.GetDataSet(QStringLiteral("master"))->RecordCount(), 0);
}

TEST_F(ConsultaCriticasCadastro, PersonsGoByTypeWithOneValidatorPerType) {
  for (int id : {1, 2, 3, 4})
    cad.pessoa(id, "01", QStringLiteral("Pessoa %1").arg(id),
               {{"tipoPessoa", id % 2 ? "E" : "F"}, {"inativo", "0"}, {"cpf", "11144477735"}});
  cad.pessoa(5, "01", "Demitida",
             {{"tipoPessoa", "F"}, {"inativo", "0"}, {"dataRescisao", rtl::EncodeDate(2024, 3, 30)}});
  cad.pessoa(6, "02", "Outra empresa", {{"tipoPessoa", "F"}, {"inativo", "0"}});
  cad.pessoa(7, "01", "Ainda no mês",
             {{"tipoPessoa", "F"}, {"inativo", "0"}, {"dataRescisao", rtl::EncodeDate(2024, 3, 31)}});
  cad.dependente(10, 2, "Filho", {{"cpf", "1"}});
  TOpcoesConsulta o = opcoes();
  o.ValidarColaboradores = true;
  o.HierarquiaInicial = QStringLiteral("01");
  o.TipoPessoa = QStringLiteral("FE");
  QStringList vistos;
  TProgressoConsulta p;
  p.subCabecalho = [&](const QString& t) { vistos << t; };
  TConsultaCriticasCadastro c(o);
  c.Processar(p);
  EXPECT_EQ(vistos, (QStringList{"000002-Pessoa 2", "000004-Pessoa 4", "000007-Ainda no mês",
                                 "000001-Pessoa 1", "000003-Pessoa 3"}));
  EXPECT_EQ(c.validadoresCriados(), 2);

  db::DataSet& t = *c.GetDataSet(QStringLiteral("colaboradores"));
  QStringList pessoas;
  for (t.First(); !t.Eof(); t.Next()) {
    const QString p = t.FieldByName(QStringLiteral("id")).AsString() + u'|' +
                      t.FieldByName(QStringLiteral("tipoPessoa")).AsString() + u'|' +
                      t.FieldByName(QStringLiteral("hierarquiaNome")).AsString();
    if (!pessoas.contains(p)) pessoas << p;
  }
  EXPECT_EQ(pessoas, (QStringList{"7|F|Matriz", "1|E|Matriz", "2|F|Matriz", "3|E|Matriz", "4|F|Matriz"}))
      << "by name, then id";
  const QStringList chaves = linhas(t, {"nome", "grupoOcorrencia", "tipoOcorrencia"});
  EXPECT_TRUE(std::is_sorted(chaves.begin(), chaves.end())) << chaves.join(u'\n').toStdString();
  // The dependants and contracts travel with the person's record.
  bool dependente = false, contrato = false;
  for (t.First(); !t.Eof(); t.Next()) {
    const QString campo = t.FieldByName(QStringLiteral("campo")).AsString();
    if (t.FieldByName(QStringLiteral("id")).AsInteger() == 2 && campo == u"pessoas_dependentes")
      dependente = true;
    if (t.FieldByName(QStringLiteral("id")).AsInteger() == 2 && campo == u"pessoas_contratos_trabalho")
      contrato = true;
  }
  EXPECT_TRUE(dependente);
  EXPECT_TRUE(contrato);

  o.ColaboradorIndividual = true;
  o.IdPessoa = 5;
  vistos.clear();
  TConsultaCriticasCadastro sozinha(o);
  sozinha.Processar(p);
  EXPECT_EQ(vistos, QStringList{"000005-Demitida"});
}
