// The workflow integration package, in a database of its own.
#include "core/schema/packages/PackageCollection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class PacoteVOZ : public ::testing::Test {
 protected:
  void SetUp() override {
    test::criarTabelas(c, {"configuracao_voz", "voz_usuarios", "voz_usuarios_grupos", "voz_usuarios_foto",
                           "voz_usuarios_subst", "voz_superiores", "pessoas", "pessoas_fotos",
                           "tabela_movimentacoes", "hierarquias", "departamentos", "gpe_equipes",
                           "gpe_equipes_pessoas", "gpe_equipes_gestores", "equipes_v"});
    ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::GetPackageVOZ()), "");
    c.Execute(
        "insert into configuracao_voz (ativo, integra_gestores, integra_grupos, integra_movsubstitutos, "
        "tipo_intgruposusuarios, tipo_pessoasintegradas, utiliza_emailpessoal) values ('1', '1', '1', '1', "
        "'H', 'FE', '0')");
    c.Execute(
        "insert into hierarquias (codigo, nome) values ('01', 'Empresa de nome bem comprido demais para o "
        "grupo')");
    c.Execute("insert into departamentos (codigo, nome) values ('D1', 'Vendas')");
  }
  QString texto(const QString& sql) { return test::queryText(c, sql); }
  void pessoa(int id, const char* tipo, const char* emailEmpresa, const char* email = nullptr,
              const char* hierarquia = "01") {
    c.Query(
        "insert into pessoas (id, codigo, nome, apelido, tipopessoa, inativo, emailempresa, email, "
        "codhierarquia, "
        "coddepartamento, portal_senha) values (:id, lpad(:id::text, 6, '0'), 'Nome ' || :id, 'Ap' || :id, "
        ":t, "
        "'0', :ee, :e, :h, 'D1', 'segredo')",
        {{"id", id},
         {"t", tipo},
         {"ee", emailEmpresa ? rtl::Variant(emailEmpresa) : rtl::Variant()},
         {"e", email ? rtl::Variant(email) : rtl::Variant()},
         {"h", hierarquia}});
  }
  QString integrar(int id, const char* pesquisa = nullptr) {
    return texto(
        QStringLiteral(
            "select pck_kelpo_voz.atualizarpessoa(p.id, %1, pck_kelpo_voz.emailpessoa(p.emailempresa, "
            "p.email), p.tipopessoa, p.nome, p.apelido, p.portal_senha, p.inativo, p.codhierarquia, "
            "p.coddepartamento) from pessoas p where p.id = %2")
            .arg(pesquisa ? QStringLiteral("'%1'").arg(QLatin1String(pesquisa))
                          : QStringLiteral("pck_kelpo_voz.emailpessoa(p.emailempresa, p.email)"))
            .arg(id));
  }

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
};

TEST_F(PacoteVOZ, APersonBecomesAUserWithoutItsPasswordAndInItsGroup) {
  pessoa(1, "F", "ana@x.com");
  EXPECT_NE(integrar(1), "0");
  EXPECT_EQ(
      texto(
          "select u.email, u.nome, u.nome_completo, coalesce(u.senha, '-'), u.status, u.ext_usr_id, g.nome, "
          "g.ext_grp_info1 from voz_usuarios u join voz_usuarios_grupos g on g.id = u.idgrupo"),
      "ana@x.com,Ap1,Nome 1,-,A,1,Empresa de nome bem comprido d,hierarquias");
  // A new company address is found under the old one and stored.
  c.Execute("update pessoas set emailempresa = 'ana@y.com'");
  integrar(1, "ana@x.com");
  EXPECT_EQ(texto("select string_agg(email, ',') from voz_usuarios"), "ana@y.com");
  c.Execute("select pck_kelpo_voz.removerpessoa(1, 'ana@y.com')");
  EXPECT_EQ(texto("select count(*), max(status) from voz_usuarios"), "1,I");
}

TEST_F(PacoteVOZ, WhoIsLeftOut) {
  pessoa(1, "A", "autonomo@x.com");          // a kind not integrated
  pessoa(2, "F", nullptr, "pessoal@x.com");  // personal address not allowed
  pessoa(3, "F", "c@x.com", nullptr, "99");  // a hierarchy without a row: no group
  c.Execute("insert into voz_usuarios (email, nome, ext_usr_id) values ('d@x.com', 'Outro', 77)");
  pessoa(4, "F", "d@x.com");  // the address is another person's user
  for (int id = 1; id <= 4; ++id) integrar(id);
  EXPECT_EQ(
      texto("select string_agg(email || ':' || coalesce(idgrupo::text, '-') || ':' || nome, ',' order by id) "
            "from voz_usuarios"),
      "d@x.com:-:Outro,c@x.com:-:Ap3");
  c.Execute("update configuracao_voz set utiliza_emailpessoal = '1'");
  integrar(2);
  EXPECT_EQ(texto("select count(*) from voz_usuarios where email = 'pessoal@x.com'"), "1");
  // Switched off, nothing is written.
  c.Execute("update configuracao_voz set ativo = '0'");
  pessoa(5, "F", "e@x.com");
  EXPECT_EQ(integrar(5), "0");
  EXPECT_EQ(texto("select count(*) from voz_usuarios"), "3");
}

TEST_F(PacoteVOZ, SubstitutionsFollowTheirMovements) {
  c.Execute("insert into tabela_movimentacoes (codigo, caracteristica) values ('FE', 'G'), ('XX', 'N')");
  pessoa(1, "F", "a@x.com");
  pessoa(2, "F", "b@x.com");
  integrar(1);
  integrar(2);
  c.Execute("select pck_kelpo_voz.atualizarsubstituicao(50, 1, 2, '2024-01-10', null, 'FE', 'ferias')");
  EXPECT_EQ(texto("select to_char(data_fim, 'YYYY-MM-DD'), observacao from voz_usuarios_subst"),
            "2044-01-10,ferias");
  c.Execute("select pck_kelpo_voz.atualizarsubstituicao(50, 1, 2, '2024-01-10', null, 'XX', 'ferias')");
  EXPECT_EQ(texto("select count(*) from voz_usuarios_subst"), "0");
}

TEST_F(PacoteVOZ, TeamMembersGetTheirManagerAsSuperior) {
  pessoa(1, "F", "gestor@x.com");
  pessoa(2, "F", "membro@x.com");
  c.Execute("insert into gpe_equipes values (1, 'T1', 'Time')");
  c.Execute("insert into gpe_equipes_gestores values (1, 1)");
  c.Execute("insert into equipes_v values (2, 1, 1, 'T1', 1, 1)");
  integrar(2);
  EXPECT_EQ(
      texto(
          "select m.email || '>' || g.email from voz_superiores s join voz_usuarios m on m.id = s.idusuario "
          "join voz_usuarios g on g.id = s.idusuario_superior"),
      "membro@x.com>gestor@x.com");
  c.Execute("delete from equipes_v");
  c.Execute("select pck_kelpo_voz.removersuperiorgestor(1)");
  EXPECT_EQ(texto("select count(*) from voz_superiores"), "0");
}

}  // namespace
}  // namespace kelpo::core
