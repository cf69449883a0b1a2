#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "ui/access/uPontoAcesso.h"
#include "ui/shell/VerificacaoVersao.h"
#include "ui/shell/uProgramas.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using namespace kelpo::ui::shell;

namespace {

struct UsuarioTeste : core::IUsuarioLogado {
  int grupo = 2;
  int id() const override { return 9; }
  int idGrupo() const override { return grupo; }
  QString login() const override { return QStringLiteral("ana"); }
  bool hasRestricoes() const override { return false; }
  QStringList getListaHierarquias() const override { return {}; }
  QStringList getListaHierarquiasLotacao() const override { return {}; }
  QStringList getListaDepartamentos() const override { return {}; }
};

// Messages and questions in order ("?" before a question, "(Nao)" after when
// No is its default); questions answer `resposta`.
struct Roteiro : core::IInteracao {
  QStringList falas;
  core::TResposta resposta = core::TResposta::Nao;
  void mensagem(const QString& texto, const QString&) override { falas << texto; }
  core::TResposta pergunta(const QString& texto, const QString&, core::TResposta padrao) override {
    falas << u"?"_qs + texto + (padrao == core::TResposta::Nao ? u"(Nao)"_qs : QString());
    return resposta;
  }
  QStringList mensagens() const { return falas; }
};

class Programas : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table modulos (codigo varchar(3), nome varchar(50), ativo char(1) default '0');"
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "insert into grupos_usuario values (2, 'Folha', '0');"
        "create table relatorios (id int, nome varchar(60), tipo char(1), sistema char(1), nomeArquivo "
        "varchar(60));"
        "create table configuracoes (regimeEmpresa char(1));"
        "create table hierarquias (codigo varchar(15), codNaturezaJuridica varchar(4));"
        "insert into modulos values ('GPE', '', '1'), ('TRE', '', '1'), ('FP', '', 'S'), ('SMT', '', '0')"));
    ctx.conexao = &c;
    ctx.interacao = &interacao;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  QString linhas(const QString& condicao) {
    return test::queryText(c, QStringLiteral("select count(*) || ':' || count(*) filter (where acesso = '1') "
                                             "from grupos_acessos where ") +
                                  condicao);
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  Roteiro interacao;
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(Programas, ActiveModulesAndTheirCheckSum) {
  TProgramas programas;
  EXPECT_EQ(core::programasI, &programas);
  programas.carregarModulosAtivos();
  EXPECT_EQ(programas.getModulosAtivos(), (QStringList{"GPE", "TRE", "Torvik"}));
  EXPECT_EQ(programas.ModulosCheckSum(), 129);  // "S" and "0" do not activate
  EXPECT_FALSE(programas.temModuloAtivo(u"FP"_qs));
  EXPECT_EQ(programas.getNomeModulo(u"TRE"_qs), "Treinamento e Desenvolvimento");
  EXPECT_EQ(programas.getNomeModulo(u"XX"_qs), "");

  c.Execute(u"update modulos set ativo = '1' where codigo = 'FP'"_qs);
  programas.carregarModulosAtivos();
  EXPECT_EQ(programas.ModulosCheckSum(), 131);

  const TProgramas ulmec(TVarianteProgramas::Ulmec);
  EXPECT_EQ(ulmec.ModulosCheckSum(), 511);
  EXPECT_TRUE(ulmec.temModuloAtivo(u"SEL"_qs));
}

TEST_F(Programas, CataloguesOfTheActiveModulesWriteTheGroupsMissingRows) {
  c.Execute(u"update modulos set ativo = '1' where codigo = 'FP'"_qs);
  UsuarioTeste usuario;
  TProgramas programas;
  programas.setUsuarioT(&usuario);
  programas.checarModulosAtivos();
  ASSERT_NE(programas.catalogo(u"FP"_qs), nullptr);
  ASSERT_NE(programas.catalogo(u"Torvik"_qs), nullptr);
  // group 2's default is "0": every row written refused
  const QString folha = linhas(u"idGrupo = 2 and codModulo = 'FP'"_qs);
  EXPECT_GT(folha.section(u':', 0, 0).toInt(), 100);
  EXPECT_EQ(folha.section(u':', 1), "0");
  EXPECT_NE(linhas(u"idGrupo = 2 and codModulo = 'Torvik'"_qs), "0:0");
  const QString todas = linhas(u"true"_qs);
  programas.checarModulosAtivos();
  EXPECT_EQ(linhas(u"true"_qs), todas);  // a second build adds nothing
  EXPECT_EQ(interacao.mensagens(), QStringList{});

  usuario.grupo = 0;
  c.Execute(u"delete from grupos_acessos"_qs);
  programas.checarModulosAtivos();
  EXPECT_EQ(linhas(u"true"_qs), "0:0");  // nothing for group 0
}

TEST_F(Programas, TheCurrentModuleSwitchesTheCatalogueAndTheSessionRow) {
  c.Execute(u"update modulos set ativo = '1' where codigo = 'FP'"_qs);
  UsuarioTeste usuario;
  TProgramas programas;
  programas.setUsuarioT(&usuario);
  programas.checarModulosAtivos();
  EXPECT_EQ(programas.getSiglaModuloAtual(), "Torvik");
  EXPECT_EQ(AcessoGeral, programas.catalogo(u"Torvik"_qs));
  programas.setModuloAtual(u"FP"_qs);
  EXPECT_EQ(AcessoGeral, programas.catalogo(u"FP"_qs));
  EXPECT_EQ(core::contextoAtual().usuario, &usuario);
  EXPECT_EQ(programas.getNomeModuloAtual(), "Folha de pagamento");
  EXPECT_EQ(
      test::queryText(c, u"select usuario || '|' || split_part(modulo, '.', 2) from pg_temp.kelpo_config"_qs),
      "ANA|Folha");
  programas.setModuloAtual(u"SMT"_qs);  // not active
  EXPECT_EQ(AcessoGeral, nullptr);
  EXPECT_EQ(programas.getSiglaModuloAtual(), "SMT");
}

TEST(VersaoBanco, NewerThanTheProgram) {
  struct Caso {
    const char *banco, *programa;
    bool maior;
  } casos[] = {
      {"5.2.0", "5.1.9", true},
      {"5.1.9", "5.2.0", false},
      {"5.1.1", "5.1.1 Build 3", true},
      {"5.1.1 Build 3", "5.1.1", true},
      {"5.1.1 Build 4", "5.1.1 Build 3", true},
      {"5.1.1", "5.1.1", false},
      {" 6.0.0 ", "5.9.9 Build 9", true},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(isBancoVersaoMaior(QString::fromLatin1(k.banco), QString::fromLatin1(k.programa)), k.maior)
        << k.banco << " / " << k.programa;
}

TEST_F(Programas, VersionChecksAfterLogin) {
  c.Execute(
      u"create table bancodados (versao varchar(30), modulosCheck int, versaoCriptografado varchar(30),"
      " data_schema timestamp);"
      "insert into bancodados values ('5.2.0', 3, null, '2026-01-02')"_qs);
  const auto esquema = [] { return rtl::TDateTime(46024.0); };  // 2026-01-02
  const auto verificar = [&](const QString& programa, int soma) {
    interacao.falas.clear();
    return verificarVersaoCompleta(c, programa, soma, esquema);
  };

  TVerificacaoVersao v = verificar(u"5.1.9"_qs, 3);
  EXPECT_FALSE(v.atualizarEstruturas);
  ASSERT_EQ(interacao.mensagens().size(), 1);
  EXPECT_TRUE(interacao.mensagens().front().contains(
      u"Existe uma estação de trabalho com a versão do Kelpo 5.1.9, inferior a versão instalada."_qs));

  // an older database asks, No by default
  c.Execute(u"update bancodados set versao = '5.1.9'"_qs);
  v = verificar(u"5.2.0"_qs, 3);
  EXPECT_FALSE(v.atualizarEstruturas);
  ASSERT_EQ(interacao.mensagens().size(), 1);
  EXPECT_TRUE(
      interacao.mensagens().front().startsWith(u"?Versão do banco de dados diferente da requerida"_qs));
  EXPECT_TRUE(interacao.mensagens().front().endsWith(u"estrutura?(Nao)"_qs));
  interacao.resposta = core::TResposta::Sim;
  EXPECT_TRUE(verificar(u"5.2.0"_qs, 3).atualizarEstruturas);

  // modules: 3 against GPE and FP says nothing; with SMT too they are announced
  c.Execute(u"update bancodados set versao = '5.2.0'"_qs);
  v = verificar(u"5.2.0"_qs, 3);
  EXPECT_FALSE(v.atualizarEstruturas);
  EXPECT_EQ(interacao.mensagens(), QStringList{});
  v = verificar(u"5.2.0"_qs, 7);
  EXPECT_TRUE(v.atualizarEstruturas);
  ASSERT_EQ(interacao.mensagens().size(), 1);
  EXPECT_TRUE(interacao.mensagens().front().contains(u"Novos módulos foram ativados"_qs));

  // a recreated schema
  c.Execute(u"update bancodados set data_schema = '2025-05-05'"_qs);
  EXPECT_TRUE(verificar(u"5.2.0"_qs, 3).atualizarEstruturas);

  // a minimum version the program does not reach ends it
  c.Execute(u"update bancodados set data_schema = '2026-01-02', versaoCriptografado = ' 5.1.1 '"_qs);
  EXPECT_TRUE(verificar(u"5.1.1 Build 3"_qs, 3).terminar);
  EXPECT_TRUE(
      interacao.mensagens().last().contains(u"Não é possível acessar com versão inferior a 5.1.1."_qs));
  EXPECT_FALSE(verificar(u"5.1.2"_qs, 3).terminar);
}

TEST(VersaoBanco, NoticeOfBuildsThatAreNotReleases) {
  const QString ajustes =
      u"Esta é uma versão com ajustes para antecipar necessidades solicitadas.\r\rQualquer dúvida entre em "
      u"contato com o nosso atendimento."_qs;
  const QString testes =
      u"Esta é uma versão para testes, compilada com parte das tarefas do próximo Release."_qs;
  const struct {
    const char* versao;
    const QString& aviso;
  } casos[] = {{"5.2.0 Build 3", ajustes}, {"5.2.0 RC Build 1", ajustes}, {"5.2.0 Beta 2", testes},
               {"5.2.0 RC1", testes},      {"5.2.0", QString()},          {"5.2.0 rc1", QString()}};
  for (const auto& k : casos)
    EXPECT_EQ(avisoVersaoBetaRC(QString::fromLatin1(k.versao)), k.aviso) << k.versao;
}

TEST(VersaoBanco, TheMailQueueStartsOnProductionFrom511) {
  EXPECT_FALSE(iniciaFilaEmail(1, u"5.1.0"_qs));
  EXPECT_TRUE(iniciaFilaEmail(1, u"5.1.1"_qs));
  EXPECT_TRUE(iniciaFilaEmail(1, u"6.0.0 Build 2"_qs));
  EXPECT_FALSE(iniciaFilaEmail(0, u"6.0.0"_qs));  // test database
  EXPECT_FALSE(iniciaFilaEmail(2, u"6.0.0"_qs));  // undefined
}
