// People's registers, their eSocial codes and the public-sector fields moved
// to new columns and codings; each correction run twice.
#include "CorrecoesTeste.h"
#include "core/update/TDadosPadraoFolha.h"

namespace kelpo::core::test {
namespace {

class CorrecoesPessoas : public CorrecoesTeste {
 protected:
  void SetUp() override {
    CorrecoesTeste::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    solta("pessoas", true);
  }
  void duasVezes(const char* passo) {
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(executar(QStringLiteral("TDadosPadraoFolha.") + QLatin1String(passo)).section(';', 0, 0),
                "OK")
          << passo;
  }
};

TEST_F(CorrecoesPessoas, PersonnelActsAreRenumberedOnceAndServantsGetTheirAppointment) {
  c().Execute(
      "insert into pessoas (id, tipoPessoa, pub_atopessoal, pub_formaIngressao, pub_tipo_provimento) values "
      "(1, 'S', '14', '02', null), (2, 'S', '34', '05', null), (3, 'S', '40', '', null), "
      "(4, 'S', '13', '01', '7'), (5, 'F', '16', '01', null)");
  duasVezes("atualizarAtoPessoal");  // a rerun would move 16 to 18 and 38 to 42
  duasVezes("ajustarServidores");
  EXPECT_EQ(
      texto("select string_agg(id || '=' || pub_atopessoal || '/' || coalesce(pub_ind_provimento, '-') || "
            "'/' || coalesce(pub_tipo_provimento, '-'), ',' order by id) from pessoas"),
      "1=16/1/1,2=38/1/2,3=99/1/9,4=13/1/7,5=18/-/-");
}

TEST_F(CorrecoesPessoas, AuditCourtBondsActsAndRegimes) {
  c().Execute(
      "insert into pessoas (id, tipoPessoa, pub_formaIngressao, pub_atopessoal) values (1, 'T', '02', '02'), "
      "(2, 'S', '05', '05'), (3, 'S', '08', '56'), (4, 'A', '02', null), (5, 'S', '  ', null)");
  solta("fp_parametros_gerais");
  c().Execute("delete from fp_parametros_gerais");
  c().Execute("insert into fp_parametros_gerais (id, habilitar_aba_publico) values (1, '0')");
  duasVezes("atualizarTipoVinculoSAGRES");
  duasVezes("atualizarNovosCamposSagres");
  duasVezes("AtualizarTipoRegimeTrabalho");  // switched off: untouched
  EXPECT_EQ(texto("select count(*) from pessoas where pub_tipoRegTrabalho is not null"), "0");
  c().Execute("update fp_parametros_gerais set habilitar_aba_publico = '1'");
  duasVezes("AtualizarTipoRegimeTrabalho");
  EXPECT_EQ(texto("select string_agg(concat_ws('|', id, pub_tipoVinculo, pub_tipovinculo2017, "
                  "coalesce(pub_atopessoal2017, '-'), coalesce(pub_tipoRegTrabalho, '-')), ',' order by id) "
                  "from pessoas"),
            "1|00|00|003|1,2|04|06|-|0,3|03|05|088|3,4|07|09|-|4,5|09|16|-|-");
}

TEST_F(CorrecoesPessoas, NationalityArrivalDisabilityAndEsocialCodesOfOlderRegisters) {
  c().Execute("alter table pessoas add codNacionalidade varchar(2), add anoChegada varchar(4)");
  TDadosPadraoFolha::gerarTabelaPaises(c(), nullptr);
  c().Execute("update tabela_paises set cod_rais = null where cod_eSocial = '105'");  // filled from the
                                                                                      // built-in table
  c().Execute("insert into tabela_paises (id, nome, cod_eSocial) values (9001, 'Endereço', '001')");
  c().Execute(
      "insert into pessoas (id, tipoPessoa, codNacionalidade, anoChegada, deficiente, estadoCivil, "
      "codMunicipio, "
      "idHorarioTrabalho) values (1, 'F', '20', '98', '5', '6', '355030', 1), "
      "(2, 'F', '30', '1998', '7', '1', null, null), (3, 'F', null, null, '2', null, null, null)");
  duasVezes("AdequacaoCadastro");
  EXPECT_EQ(
      texto(
          "select string_agg(concat_ws('|', pe.id, coalesce(p.cod_eSocial, '-'), "
          "coalesce(pe.dataChegada::date::text, '-'), coalesce(pe.deficiente, '-'), coalesce(pe.estadoCivil, "
          "'-'), coalesce(pe.tipoRegimeJornada, '-'), case when pe.idPaisEndereco is null then '-' else "
          "'E' end), ',' order by pe.id) from pessoas pe left join tabela_paises p on p.id = "
          "pe.idPaisNacionalidade"),
      "1|105|-|-|-|1|E,2|023|1998-01-01|7|1|-|-,3|-|-|A|-|-|-");

  c().Execute(
      "insert into pessoas (id, tipoPessoa, inativo, tipoAdmissao, codCategoria, codCategoriaESocial) values "
      "(10, 'F', '0', '2', '07', null), (11, 'F', '0', '5', '03', '999'), (12, 'E', '0', '1', '01', null), "
      "(13, 'F', '1', '1', '01', null)");
  duasVezes("atualizarDadosESocialColaborador");
  duasVezes("UpdateCategoriaEsocialEstagiarios");
  EXPECT_EQ(texto("select string_agg(id || '=' || coalesce(tipoAdmissaoESocial, '-') || '/' || "
                  "coalesce(codCategoriaESocial, '-'), ',' order by id) from pessoas where id >= 10"),
            "10=1/103,11=4/999,12=-/901,13=-/-");
}

}  // namespace
}  // namespace kelpo::core::test
