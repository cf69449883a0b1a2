// Statutory-servant rules: appointment, taking office, entry into service,
// provision against the employer's legal nature, education-financing data,
// and the entry into service against the phase-in of the events.
#include "ui/validation/uCriticasEstatutario.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>
#include <QDate>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::mensagensDe;

namespace {

Json com(Json json, const Json& mudancas) {
  for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
  return json;
}

Json estatutario() {
  return Json{{"id", 800},
              {"tipoValidacao", "0"},
              {"codigo", "800"},
              {"tipoPessoa", "S"},
              {"codHierarquia", "01"},
              {"codCargo", "0007"},
              {"codDepartamento", "01"},
              {"nome", "Eva"},
              {"apelido", "Eva"},
              {"sexo", "F"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", "12034567899"},
              {"estadoCivil", "1"},
              {"racaCor", "1"},
              {"nomeSocial", ""},
              {"idEscolaridade", "1"},
              {"ctps_Numero", "12345"},
              {"ctps_Uf", "SP"},
              {"dataNascimento", "1980-05-10"},
              {"dataAdmissao", "2017-01-01"},
              {"dataTransferenciaEntrada", nullptr},
              {"tipoAdmissao", "1"},
              {"tipoSalario", "1"},
              {"idGrupoPagamento", "1"},
              {"remuneracao", 3000},
              {"tempoServico", 0},
              {"pub_atoPessoal", ""},
              {"qnd_codFornecedor", ""},
              {"codCategoria", "01"},
              {"codVinculo", "30"},
              {"idCargaHoraria", "1"},
              {"recSeguroDesemprego", "N"},
              {"idSindicato", "1"},
              {"alvaraJudicial", "0"},
              {"idProcessoJudicial", ""},
              {"idEstabelecimento", 1},
              {"idLotacao", 1},
              {"matricula_esocial", "M800"},
              {"matAnotJud", ""},
              {"pub_ind_provimento", "1"},
              {"pub_tipo_provimento", "1"},
              {"pub_dt_nomeacao", "2016-12-01"},
              {"pub_dt_posse", "2016-12-10"},
              {"pub_dt_ini_exercicio", "2017-01-01"},
              {"idLocalSiope", nullptr},
              {"categoriaSiope", ""},
              {"situacaoSiope", ""},
              {"segmentoAtuacaoSiope", ""},
              {"FundebSiope", ""},
              {"tipoRegimePrev", "1"},
              {"pub_tpPlanoSegregacao", ""},
              {"idPaisNacionalidade", 1},
              {"idPaisOrigem", 1},
              {"codMunicipioOrigem", "355030"},
              {"idPaisEndereco", 1},
              {"end_tipoLogradouro", "R"},
              {"end_logradouro", "Rua A"},
              {"end_numero", "1"},
              {"end_cep", "01000000"},
              {"end_complemento", ""},
              {"codMunicipio", "355030"},
              {"end_uf", "SP"},
              {"imig_tempoResid", ""},
              {"classificacaoCondicao", ""},
              {"tipoRegimeJornada", "2"},
              {"pub_tetoRGPS", "N"},
              {"pub_indAbonoPerm", "N"},
              {"codCategoriaEsocial", "301"}};
}

class CriticasEstatutario : public ::testing::Test {
 protected:
  CriticasEstatutario() {
    cad.pacoteESocial();
    cad.pais(1, "105");
    cad.inserir("tabela_grauescolaridades", {{"id", 1}, {"nome", "Médio"}, {"codesocial", "07"}});
    cad.hierarquia("01", "11222333000181", {{"codNaturezaJuridica", "1031"}});
    cad.hierarquia("02", "22333444000107", {{"codNaturezaJuridica", "2062"}});
    cad.hierarquia("03", "33444555000100");
    cad.c.Execute("create table esocial_versao (id int primary key, versao varchar(20), ativo char(1))");
    cad.c.Execute(
        "create table esocial_versao_tabelas (id_esocial_versao int, nomeevento varchar(10), inicio_fase1 "
        "date)");
    cad.c.Execute("insert into esocial_versao values (1, '02.05.00', '1'), (2, 'S.01.00.00', '0')");
    cad.c.Execute(
        "insert into esocial_versao_tabelas values (1, 'S-2200', '2018-07-01'), (2, 'S-2200', '2019-01-01')");
  }
  QStringList doCampo(const Json& json, const char* campo, TValidacaoTipo tipo = vtCadastro) {
    TCriticasEstatutario v(QStringLiteral("TFormEstatutario"), QStringLiteral("pessoas"), json);
    v.SetTipoValidacao(tipo);
    v.Validate();
    return mensagensDe(v, QString::fromLatin1(campo));
  }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "tabela_grauescolaridades",
                            "configuracoes", "camposobrigatorios", "pessoas_contratos_trabalho",
                            "pessoas_transferencias", "cargahoraria", "estabelecimentos",
                            "lotacoes_tributarias", "pessoas_movimentacoes", "tabela_movimentacoes",
                            "pessoas_dependentes"}};
};

}  // namespace

TEST_F(CriticasEstatutario, AppointmentTakingOfficeAndEntryDates) {
  const std::string amanha = QDate::currentDate().addDays(1).toString(Qt::ISODate).toStdString();
  struct Caso {
    Json mudancas;
    const char* campo;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"pub_dt_nomeacao", nullptr}, {"pub_dt_posse", nullptr}},
            "pub_dt_nomeacao",
            {"W|148|Data da nomeação não informada"}},
           {{{"pub_dt_nomeacao", "1970-01-01"}},
            "pub_dt_nomeacao",
            {"E|147|Data da nomeação deve ser posterior à data de nascimento"}},
           {{{"pub_dt_nomeacao", amanha}},
            "pub_dt_nomeacao",
            {"E|147|Data da nomeação não pode ser posterior à data de Atual"}},
           {{{"pub_dt_posse", "2016-12-01"}}, "pub_dt_posse", {}},
           {{{"pub_dt_posse", "2016-11-30"}},
            "pub_dt_posse",
            {"E|145|Data da posse deve ser igual ou posterior à data de nomeação"}},
           {{{"pub_dt_ini_exercicio", "2016-12-09"}},
            "pub_dt_ini_exercicio",
            {"E|143|Data de entrada em exercício deve ser igual ou posterior à data da posse"}},
           {{{"pub_tipo_provimento", "3"}, {"codHierarquia", "02"}},
            "pub_tipo_provimento",
            {"E|157|Tipo de provimento não permitido para a natureza jurídica da hierarquia"}},
           {{{"pub_tipo_provimento", "3"}}, "pub_tipo_provimento", {}},
           {{{"codHierarquia", "03"}},
            "pub_tipo_provimento",
            {"E|156|É necessário informar uma hierarquia com natureza jurídica \rpara validar o tipo de "
             "provimento"}},
       })
    EXPECT_EQ(doCampo(com(estatutario(), c.mudancas), c.campo), c.esperado) << c.mudancas.dump();

  TCriticasEstatutario siope(QStringLiteral("TFormEstatutario"), QStringLiteral("pessoas"),
                             com(estatutario(), {{"categoriaSiope", "1"}}));
  siope.SetTipoValidacao(vtCadastro);
  siope.Validate();
  QStringList codigosSiope;
  for (const QString& c : test::codigos(siope))
    if (c.contains("siope", Qt::CaseInsensitive)) codigosSiope << c;
  EXPECT_EQ(codigosSiope, (QStringList{"idlocalsiope:161", "situacaosiope:163", "segmentoatuacaosiope:164",
                                       "fundebsiope:165"}));
}

TEST_F(CriticasEstatutario, EntryIntoServiceAgainstThePhaseIn) {
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"pub_dt_ini_exercicio", "2018-08-01"}},
            {"E|158|Data do exercicio deve ser anterior à data de início \rda obrigatoriedade dos eventos "
             "não "
             "periódicos"}},
           {{{"pub_dt_ini_exercicio", "2018-06-30"}}, {}},
           {{{"dataAdmissao", "2018-08-01"}, {"pub_dt_ini_exercicio", "2018-08-02"}}, {}},
       })
    EXPECT_EQ(doCampo(com(estatutario(), c.mudancas), "pub_dt_ini_exercicio", vtESocial), c.esperado)
        << c.mudancas.dump();
  EXPECT_EQ(doCampo(com(estatutario(), {{"tipoRegimePrev", "2"}}), "pub_tpPlanoSegregacao", vtESocial),
            QStringList{"E|014|Tipo de plano de segregação não informado"});
  // Under both kinds the register entry speaks first.
  EXPECT_EQ(doCampo(com(estatutario(), {{"pub_ind_provimento", ""}}), "pub_ind_provimento", vtTodos),
            QStringList{"E|135|Indicador de provimento não informado"});
}
