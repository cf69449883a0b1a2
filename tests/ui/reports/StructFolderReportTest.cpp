// The system-report catalogue: the tree for the active modules, the login
// check, imports of template files, revision warnings and what leaves the
// catalogue, over a scratch schema.
#include "core/base/Contexto.h"
#include "platform/rtl/Exception.h"
#include "ui/reports/StructFolderReport.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <set>

using namespace kelpo;
using namespace kelpo::ui::reports;

namespace {

const QStringList kTodosModulos{"FP", "PTE", "GPE", "SMT", "SEL", "BEN", "CS", "TRE"};

class Interacao : public core::TInteracaoSemTela {
 public:
  bool ocorrencias(const core::TListaOcorrencias*, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    if (advertencias)
      for (const auto& a : *advertencias) avisos << a.texto;
    return true;
  }
  void progresso(const QString& texto, int posicao, int maximo) override {
    ultimaPosicao = posicao;
    maximoBarra = maximo;
  }
  QStringList avisos;
  int ultimaPosicao = 0;
  int maximoBarra = 0;
};

// Every node below `no`, depth first.
void percorrer(const TItemFolderReport& no, const std::function<void(const TItemFolderReport&)>& f) {
  for (int i = 0; i < no.count(); ++i) {
    f(*no.getItem(i));
    percorrer(*no.getItem(i), f);
  }
}

class StructFolderReportTest : public kelpo::test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table grupos_relatorios (id serial primary key, nome varchar(100) not null,
        sistema char(1) not null default '0', idGrupoPai int);
      create table relatorios (id serial primary key, nomeArquivo varchar(100),
        sistema char(1) not null default '0', mostraExplorador char(1) not null default '1',
        formulario varchar(100), usuarioAlteracao varchar(50), usuarioCriacao varchar(50),
        nome varchar(100) not null, idGrupo int, dataAlteracao timestamp, tamanho int,
        dataExclusao timestamp, tipo int, relatorio bytea, modulo char(6));
    )"));
    programas.ativos = kTodosModulos;
  }

  std::unique_ptr<TStructFolderReport> catalogo() {
    return std::make_unique<TStructFolderReport>(pasta.path());
  }

  void escrever(const QString& nome, const QByteArray& conteudo) {
    QFile f(QDir(pasta.path()).filePath(nome + ".rtm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }

  int contar(const QString& sql) { return texto(sql).toInt(); }

  // The id of the folder the report `nome` of module `modulo` belongs in.
  static int pastaDe(const TStructFolderReport& s, const QString& nome, const QString& modulo) {
    int id = 0;
    percorrer(*s.systemReport(), [&](const TItemFolderReport& n) {
      if (n.nome() == nome && n.modulo() == modulo) id = n.parentFolder()->id();
    });
    return id;
  }

  Interacao interacao;
  core::TContextoScope contexto{core::TContexto{.conexao = &c, .interacao = &interacao}};
  kelpo::test::ProgramasTeste programas;
  QTemporaryDir pasta;
};

TEST_F(StructFolderReportTest, TreeFollowsTheActiveModules) {
  struct Caso {
    QStringList ativos;
    int pastasModulo;
    bool absenteismoNoPonto;
  };
  for (const Caso& caso : {Caso{{}, 1, false}, Caso{{"PTE"}, 2, false}, Caso{{"PTE", "GPE"}, 3, true},
                           Caso{kTodosModulos, 9, true}}) {
    programas.ativos = caso.ativos;
    auto s = catalogo();
    EXPECT_EQ(s->systemReport()->descricao(), "1-SISTEMA");
    EXPECT_EQ(s->userReport()->descricao(), "2-USUARIOS");
    ASSERT_EQ(s->systemReport()->count(), caso.pastasModulo) << caso.ativos.join(",").toStdString();
    EXPECT_EQ(s->systemReport()->getItem(0)->descricao(), "Torvik - Cadastros básicos");
    bool absenteismo = false;
    if (TItemFolderReport* ponto = s->pastaModulo("PTE")) {
      const TItemFolderReport* ultimo = ponto->getItem(ponto->count() - 1);
      absenteismo = ultimo->nome() == "rptAbsenteismo";
      if (absenteismo) {
        EXPECT_EQ(ultimo->modulo(), "GPE");
        EXPECT_FALSE(ultimo->apresentaExplorador());
      }
    }
    EXPECT_EQ(absenteismo, caso.absenteismoNoPonto);
  }

  auto s = catalogo();
  // 65 folders below the system root, and an entry of a private employer's
  // catalogue never offers the public guide.
  int pastas = 0, relatorios = 0;
  percorrer(*s->systemReport(), [&](const TItemFolderReport& n) {
    (n.tipo() == tifrFolder ? pastas : relatorios)++;
    EXPECT_NE(n.nome(), "RptGRCP");
  });
  EXPECT_EQ(pastas, 65);
  EXPECT_EQ(relatorios, 267);
  EXPECT_EQ(s->systemReport()->totalItems(), pastas + relatorios - s->systemReport()->count());
  const TItemFolderReport* fp = s->pastaModulo("FP");
  EXPECT_EQ(fp->descricao(), "FP - Folha de pagamento");
  EXPECT_EQ(fp->getItem(0)->descricao(), "Lançamentos");
  EXPECT_EQ(fp->getItem(0)->getItem(0)->nome(), "RptValeEmprestimo");
  EXPECT_EQ(fp->getItem(0)->getItem(0)->classForm(), "TFormValeEmprestimoLista");
  try {
    fp->getItem(fp->count());
    FAIL() << "no exception";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Índice da estrutura de relatórios inválido.");
  }
}

TEST_F(StructFolderReportTest, LoginCheckCreatesTheFoldersOnceAndWritesNoTemplate) {
  auto s = catalogo();
  s->checkFoldersReports(false);
  s->checkFoldersReports(false);
  EXPECT_EQ(contar("select count(*) from grupos_relatorios"), 67);
  EXPECT_EQ(texto("select nome || ':' || sistema || ':' || idGrupoPai from grupos_relatorios "
                  "where idGrupoPai = 0 order by id"),
            texto("select '1-SISTEMA:1:0' union all select '2-USUARIOS:0:0'"));
  EXPECT_EQ(contar("select count(*) from relatorios"), 0);
  EXPECT_EQ(
      texto(
          QStringLiteral("select nome from grupos_relatorios where id = %1").arg(s->pastaModulo("FP")->id())),
      "FP - Folha de pagamento");
  EXPECT_EQ(interacao.ultimaPosicao, 0);  // no progress without an import

  // A new catalogue after the next login learns the same ids.
  const int idPonto = s->pastaModulo("PTE")->id();
  auto outro = catalogo();
  outro->checkFoldersReports(false);
  EXPECT_EQ(outro->pastaModulo("PTE")->id(), idPonto);
  EXPECT_EQ(contar("select count(*) from grupos_relatorios"), 67);
}

TEST_F(StructFolderReportTest, ImportWithoutFilesWritesTheBandedFormsAndDropsWhatLeftTheCatalogue) {
  auto s = catalogo();
  s->checkFoldersReports(false);
  // 15 and 25 are catalogue entries in their folders, 5 left the catalogue;
  // 7 is a catalogue entry in a folder that is not the catalogue's.
  c.Execute(
      QStringLiteral("insert into relatorios (id, nome, nomeArquivo, modulo, sistema, idGrupo, formulario) "
                     "values (5, 'Antigo', 'RptAntigo', 'FP', '1', :g1, 'TFormAntigo'), "
                     "(15, 'Contracheque', 'RptContraCheque', 'FP', '1', :g1, 'TFormReciboPagamento'), "
                     "(25, 'CAGED', 'RptCAGED', 'FP', '1', :g2, 'TFormCaged'), "
                     "(7, 'GPS', 'RptGPS', 'FP', '1', 99999, 'TFormX'), "
                     "(8, 'Meu', 'RptMeu', 'FP', '0', :g1, 'TFormMeu')"),
      {{"g1", pastaDe(*s, "RptContraCheque", "FP")}, {"g2", pastaDe(*s, "RptCAGED", "FP")}});
  c.Execute(QStringLiteral("select setval('relatorios_id_seq', 1000)"));

  s->checkFoldersReports(true);

  std::set<QString> bandas;
  percorrer(*s->systemReport(), [&](const TItemFolderReport& n) {
    if (n.quickReport()) bandas.insert(n.nome() + "/" + n.modulo());
  });
  EXPECT_EQ(contar("select count(*) from relatorios where tamanho = 0 and tipo = 1 and sistema = '1'"),
            int(bandas.size()));
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from relatorios where id < 100"), "8,15,25");
  EXPECT_EQ(contar("select count(*) from relatorios"), int(bandas.size()) + 3);
  EXPECT_EQ(interacao.maximoBarra, s->systemReport()->totalItems() + s->userReport()->totalItems());
  EXPECT_GT(interacao.ultimaPosicao, 0);
  EXPECT_TRUE(interacao.avisos.isEmpty());
  // The banded form's row lies in its folder with the catalogue's values.
  EXPECT_EQ(texto("select nome || ':' || formulario || ':' || mostraExplorador || ':' || rtrim(modulo) "
                  "from relatorios where nomeArquivo = 'RptPPP'"),
            "PPP - Perfil Profissiográfico Previdenciário:TFormPPP:1:SMT");
  EXPECT_EQ(contar("select idGrupo from relatorios where nomeArquivo = 'RptPPP'"),
            pastaDe(*s, "RptPPP", "SMT"));
}

TEST_F(StructFolderReportTest, ImportWithNoCatalogueReportStoredDeletesNothing) {
  programas.ativos.clear();  // Torvik only: no banded form, no file
  c.Execute(
      QStringLiteral("insert into relatorios (nome, nomeArquivo, modulo, sistema) "
                     "values ('Antigo', 'RptAntigo', 'FP', '1')"));
  catalogo()->checkFoldersReports(true);
  EXPECT_EQ(contar("select count(*) from relatorios"), 1);
}

TEST_F(StructFolderReportTest, ChangedTemplateWarnsOnlyForTheUsersCopiesOfTheSameKey) {
  programas.ativos.clear();
  escrever("RptRelDepartamentos", "modelo 1");
  escrever("rptLogOcorrencias", "log 1");
  c.Execute(
      QStringLiteral("insert into relatorios (nome, nomeArquivo, modulo, sistema, formulario) values "
                     "('Minha cópia', 'RptRelDepartamentos', 'Torvik', '0', 'TFormRelDepartamentos'), "
                     "('De outro módulo', 'RptRelDepartamentos', 'FP', '0', 'TFormRelDepartamentos'), "
                     "('De outra tela', 'RptRelDepartamentos', 'Torvik', '0', 'TFormOutra')"));
  catalogo()->checkFoldersReports(true);
  EXPECT_TRUE(interacao.avisos.isEmpty());  // new rows are no change
  EXPECT_EQ(texto("select encode(relatorio, 'escape') || ':' || tamanho from relatorios "
                  "where sistema = '1' order by lower(nomeArquivo)"),
            texto("select 'log 1:5' union all select 'modelo 1:8'"));

  catalogo()->checkFoldersReports(true);  // the same files again
  EXPECT_TRUE(interacao.avisos.isEmpty());

  escrever("RptRelDepartamentos", "modelo 2 maior");
  escrever("rptLogOcorrencias", "log 2 maior");  // no users' copy: no warning
  catalogo()->checkFoldersReports(true);
  const QString tracos(130, '-');
  EXPECT_EQ(interacao.avisos, QStringList({"Os relatórios abaixo precisam ser revisados, pois \n"
                                           "os relatórios originais do sistema foram alterados.\n" +
                                               tracos,
                                           "Relatório do sistema: Relação de departamentos\n"
                                           "       Relatório do usuário: Minha cópia\n" +
                                               tracos}));
  EXPECT_EQ(
      texto("select encode(relatorio, 'escape') from relatorios where nomeArquivo = 'RptRelDepartamentos' "
            "and sistema = '1'"),
      "modelo 2 maior");
}

TEST_F(StructFolderReportTest, ClassFilterRewritesOnlyThatScreenAndDeletesNothing) {
  programas.ativos.clear();
  escrever("RptRelDepartamentos", "modelo 1");
  escrever("rptLogOcorrencias", "log 1");
  auto s = catalogo();
  s->checkFoldersReports(true);
  c.Execute(
      QStringLiteral("insert into relatorios (nome, nomeArquivo, modulo, sistema) "
                     "values ('Antigo', 'RptAntigo', 'FP', '1')"));
  escrever("RptRelDepartamentos", "modelo 2");
  escrever("rptLogOcorrencias", "log 2");

  s->importeApenasEsteClassForm("TFormRelDepartamentos");
  s->checkFoldersReports(true);
  EXPECT_EQ(
      texto("select string_agg(coalesce(encode(relatorio, 'escape'), '-'), ',' order by lower(nomeArquivo)) "
            "from relatorios"),
      "-,log 1,modelo 2");

  s->checkFoldersReports(true);  // the filter lasted one check
  EXPECT_EQ(
      texto(
          "select string_agg(encode(relatorio, 'escape'), ',' order by lower(nomeArquivo)) from relatorios"),
      "log 2,modelo 2");
}

TEST_F(StructFolderReportTest, DroppedSystemFoldersGoOnlyWhenNothingWorthKeepingIsInside) {
  programas.ativos.clear();
  auto s = catalogo();
  s->checkFoldersReports(false);
  const int raiz = s->systemReport()->id();
  auto pasta = [&](const QString& nome, int pai, const QString& sistema) {
    return int(c.Query("insert into grupos_relatorios (nome, idGrupoPai, sistema) values (:n, :p, :s) "
                       "returning id",
                       {{"n", nome}, {"p", pai}, {"s", sistema}})
                   .rows.front()[0]
                   .toInt64());
  };
  const int vazia = pasta("Vazia", raiz, "1");
  pasta("Vazia por dentro", vazia, "1");
  const int comModelo = pasta("Com modelo do usuário", raiz, "1");
  c.Execute("insert into relatorios (nome, sistema, idGrupo) values ('Meu', '0', :g)", {{"g", comModelo}});
  const int comPasta = pasta("Com pasta do usuário", raiz, "1");
  pasta("Minha pasta", comPasta, "0");
  const int mista = pasta("Mista", raiz, "1");
  pasta("Vazia na mista", mista, "1");
  const int cheia = pasta("Cheia na mista", mista, "1");
  c.Execute("insert into relatorios (nome, sistema, idGrupo) values ('Meu 2', '0', :g)", {{"g", cheia}});

  s->checkFoldersReports(true);
  EXPECT_EQ(
      texto(QStringLiteral("select string_agg(nome, ',' order by id) from grupos_relatorios where id > %1")
                .arg(s->userReport()->id())),
      "Com modelo do usuário,Com pasta do usuário,Minha pasta,Mista,Cheia na mista");
}

}  // namespace
