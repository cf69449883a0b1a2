// The training tables as the program's first start creates them: their
// figures, the class column of persons' skills, and the rules of courses,
// classes, instructors and the catalogue.
#include "EsquemaModuloTeste.h"
#include "fixtures/QStringPrinter.h"

namespace kelpo::core {
namespace {

class EsquemaTreinamento : public test::EsquemaModuloTeste {
 protected:
  void SetUp() override { iniciar(); }
};

TEST_F(EsquemaTreinamento, TheModulesTablesAndTheClassColumnOfPersonsSkillsAreCreated) {
  const QStringList tabelas = tabelasDoModulo(QStringLiteral("TRE")).mid(0, 29);
  ASSERT_EQ(tabelas.size(), 29);
  EXPECT_EQ(tabelas.last(), "web_req_cursosinteresse");
  const Figuras banco = noBanco(tabelas);
  EXPECT_EQ(banco.tabelas, 29);
  EXPECT_EQ(banco.colunas, 190);
  EXPECT_EQ(banco.fks, 53);
  EXPECT_EQ(banco.fks, noDicionario(tabelas).fks);
  for (const char* t : {"pessoas_competencias", "pessoas_habilidades"})
    EXPECT_EQ(
        texto(QStringLiteral("select attname from pg_attribute where attrelid = '%1'::regclass and attnum "
                             "> 0 and not attisdropped order by attnum desc limit 1")
                  .arg(QLatin1String(t))),
        "idtreinamento")
        << t;
}

TEST_F(EsquemaTreinamento, CoursesClassesAndInstructorsKeepTheirRules) {
  soltar({"tre_tabela_treinamentos", "tre_tabela_cursos", "tre_tabela_cursos_conteudo", "tre_curso_aulas",
          "treinamentos", "treinamentos_anexos", "pessoas_habilidades", "tre_tabela_instrutores"});
  // A course's contents go with it; its lessons keep it.
  c().Execute("insert into tre_tabela_cursos (codigo) values ('C001'), ('C002')");
  c().Execute("insert into tre_tabela_cursos_conteudo (id, codcapacitacao) values (1, 'C001')");
  ASSERT_EQ(recusa("delete from tre_tabela_cursos where codigo = 'C001'"), "");
  EXPECT_EQ(texto("select count(*) from tre_tabela_cursos_conteudo"), "0");
  c().Execute("insert into tre_curso_aulas (id, codcurso) values (1, 'C002')");
  EXPECT_EQ(recusa("delete from tre_tabela_cursos where codigo = 'C002'"), "23503");
  // A class's files go with it; a skill of a person that names it keeps it.
  c().Execute("insert into treinamentos (id) values (1), (2)");
  c().Execute("insert into treinamentos_anexos (id, idtreinamentos) values (1, 1)");
  ASSERT_EQ(recusa("delete from treinamentos where id = 1"), "");
  EXPECT_EQ(texto("select count(*) from treinamentos_anexos"), "0");
  c().Execute("insert into pessoas_habilidades (id, idtreinamento) values (1, 2)");
  EXPECT_EQ(recusa("delete from treinamentos where id = 2"), "23503");
  // Instructors never share a CPF, and any number may have none.
  c().Execute("insert into tre_tabela_instrutores (id, cpf) values (1, '12345678901'), (2, null), (3, null)");
  EXPECT_EQ(recusa("insert into tre_tabela_instrutores (id, cpf) values (4, '12345678901')"), "23505");
  // Nor do two trainings of the catalogue share a code.
  c().Execute("insert into tre_tabela_treinamentos (id, codigo) values (1, 'T001')");
  EXPECT_EQ(recusa("insert into tre_tabela_treinamentos (id, codigo) values (2, 'T001')"), "23505");
}

}  // namespace
}  // namespace kelpo::core
