#include "ui/access/uUsuario.h"

#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

#include <QObject>

using namespace kelpo;
using kelpo::ui::TUsuario;

namespace {

// Group 1 sees three establishments of two companies and one department;
// group 2 has no restriction; user 5 belongs to group 1, user 6 to group 2.
class Usuario : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(
        QStringLiteral("create table usuarios (id int, idgrupo int, usuario varchar(30), nome varchar(60));"
                       "create table grupos_usuario (id int, nome varchar(40));"
                       "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(13));"
                       "create table grupos_usuario_depart (idGrupo int, codDepartamento varchar(13));"
                       "create table hierarquias (codigo varchar(13));"
                       "insert into usuarios values (5, 1, ' ana ', '  '), (6, 2, 'bia', ' Beatriz ');"
                       "insert into grupos_usuario values (1, 'Filiais');"
                       "insert into grupos_usuario_hierarq values (1, '01001'), (1, '01002'), (1, '02001');"
                       "insert into grupos_usuario_depart values (1, '001');"
                       "insert into hierarquias values ('01'), ('01001'), ('01002'), ('01003'), ('02'), "
                       "('02001'), ('0101')"));
    ctx.conexao = &c;
  }
  std::unique_ptr<TUsuario> entrar(int id, const QString& token = {}) {
    db::Query q(c);
    q.SetSQL(QStringLiteral("select * from usuarios where id = :id"));
    q.Parameters().set(QStringLiteral("id"), id);
    q.Open();
    return std::make_unique<TUsuario>(&q, token);
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
};

}  // namespace

TEST_F(Usuario, AdministratorAndLogin) {
  core::TContextoScope s(ctx);
  const TUsuario admin(nullptr, QStringLiteral("t"));
  EXPECT_TRUE(admin.isAdmin());
  EXPECT_EQ(admin.idGrupo(), -1);
  EXPECT_EQ(admin.grupo(), "Administradores do Sistema");
  EXPECT_FALSE(admin.hasRestricoes());
  EXPECT_TRUE(admin.Token().isEmpty());

  auto ana = entrar(5, QStringLiteral("abc"));
  EXPECT_FALSE(ana->isAdmin());
  EXPECT_EQ(ana->nome(), "ana");  // a blank name falls back on the trimmed login
  EXPECT_EQ(ana->grupo(), "Filiais");
  EXPECT_EQ(ana->Token(), "abc");  // the token the login handed over
  EXPECT_EQ(ana->getListaHierarquias(), (QStringList{"01001", "01002", "02001"}));
  EXPECT_EQ(ana->getListaDepartamentos(), QStringList{"001"});
  EXPECT_TRUE(ana->getListaHierarquiasLotacao().isEmpty());  // filled when a module window opens
  EXPECT_TRUE(ana->hasRestricoes());
  ana->setIgnorarFiltroPainel(true);
  EXPECT_FALSE(ana->hasRestricoes());
  EXPECT_FALSE(ana->restricoesAtivas());
  EXPECT_EQ(ana->getListaHierarquias().size(), 3);  // kept
  ana->setIgnorarFiltroPainel(false);
  EXPECT_TRUE(ana->restricoesAtivas());

  auto bia = entrar(6);
  EXPECT_EQ(bia->nome(), "Beatriz");
  EXPECT_EQ(bia->grupo(), "");  // no group row
  EXPECT_FALSE(bia->hasRestricoes());
}

TEST_F(Usuario, AFailureReadingTheRestrictionsFailsTheLogin) {
  core::TContextoScope s(ctx);
  c.Execute(QStringLiteral("drop table grupos_usuario_depart"));
  EXPECT_ANY_THROW(entrar(5));
}

TEST_F(Usuario, CompanyPick) {
  core::TContextoScope s(ctx);
  auto ana = entrar(5);
  auto bia = entrar(6);
  struct Caso {
    TUsuario* usuario;
    QString codigo;
    bool filiais;
    QStringList hierarquias, lotacao;
  };
  const QStringList de01{"01", "01001", "01002", "01003", "0101"};
  const Caso casos[] = {
      {ana.get(), "01", true, {"01001", "01002"}, {"01001", "01", "01002"}},
      {ana.get(), "01001", false, {"01001"}, {"01001", "01"}},
      // a pick that leaves none of the group's codes restricts to nothing
      {ana.get(), "03", true, {""}, {""}},
      {ana.get(), "01", false, {""}, {""}},
      {ana.get(), "", true, {"01001", "01002", "02001"}, {"01001", "01", "01002", "02001", "02"}},
      {bia.get(), "01", true, de01, de01},
      {bia.get(), "03", false, {"03"}, {"03"}},
      {bia.get(), "", false, {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.codigo.toStdString() + (caso.filiais ? " with branches" : ""));
    caso.usuario->setHierarquia(caso.codigo, caso.filiais);
    EXPECT_EQ(caso.usuario->getListaHierarquias(), caso.hierarquias);
    EXPECT_EQ(caso.usuario->getListaHierarquiasLotacao(), caso.lotacao);
  }
  ana->setHierarquia(QStringLiteral("03"), true);
  EXPECT_TRUE(ana->hasRestricoes());
}

TEST_F(Usuario, PersonFiltersPerForm) {
  core::TContextoScope s(ctx);
  const struct {
    QString nome, esperado;
  } nomes[] = {
      {"TFormX_2", "TFormX"}, {"TFormX_a", "TFormX_a"}, {"TFormX", "TFormX"}, {"TFormX_", "TFormX_"}};
  for (const auto& n : nomes) EXPECT_EQ(TUsuario::GetNomeForm(n.nome), n.esperado);

  auto ana = entrar(5);
  QObject primeira, segunda;
  primeira.setObjectName(QStringLiteral("TFormPessoas"));
  segunda.setObjectName(QStringLiteral("TFormPessoas_2"));
  ana->SalvaFiltroPessoa(&primeira, {1, "x"}, 3);  // no store yet: nothing kept
  EXPECT_TRUE(ana->CarregaFiltroPessoa(&primeira).campos.isEmpty());
  ana->SalvaFiltroPessoa(&segunda, {1, "x"}, 3);  // the second instance shares the store
  const ui::TFiltroPessoa& f = ana->CarregaFiltroPessoa(&primeira);
  EXPECT_EQ(f.campos, (QVariantList{1, "x"}));
  EXPECT_EQ(f.filtro, 3);
}
