// The eSocial questions of register screens: versions, receipts, phase-in
// dates, certificates and the cleaning of values.
#include "core/base/Contexto.h"
#include "platform/db/MemDataSet.h"
#include "ui/esocial/FuncoesESocial.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace kelpo;
using namespace kelpo::ui::esocial;
using rtl::EncodeDate;

TEST(FuncoesESocialValores, CodesAndTimes) {
  const struct {
    const char* categoria;
    const char* vinculo;
  } categorias[] = {{"721", "S"}, {"101", "C"}, {"999", ""}, {"312", "C"},
                    {"904", "S"}, {"0101", ""}, {"", ""}};
  for (const auto& c : categorias)
    EXPECT_EQ(getVinculoEsocial(QString::fromLatin1(c.categoria)), c.vinculo) << c.categoria;

  const struct {
    const char* hora;
    int menor, maior;
    bool valida;
  } horas[] = {
      {"08:30", 800, 1800, true}, {"8:30", 800, 1800, false}, {"07:75", 0, 2400, false},
      {"25:00", 0, 2600, true},   {" 0830 ", 800, 830, true}, {"07:59", 800, 1800, false},
      {"ab:cd", 0, 9999, false},  {"", 0, 9999, false},
  };
  for (const auto& h : horas)
    EXPECT_EQ(isHoraValida(QString::fromLatin1(h.hora), h.menor, h.maior), h.valida) << h.hora;

  for (int status : {0, 3, 5, 6, 12, 99, -1}) {
    EXPECT_TRUE(PodeExcluirKelpo(status)) << status;
    EXPECT_FALSE(PodeExcluirRegistroESocial(status)) << status;
  }
  for (int status : {10, 11, 15, 16}) {
    EXPECT_FALSE(PodeExcluirKelpo(status)) << status;
    EXPECT_TRUE(PodeExcluirRegistroESocial(status)) << status;
  }
  EXPECT_FALSE(CanEnviarESocial(-1));
  EXPECT_FALSE(CanEnviarESocial(11));
  EXPECT_TRUE(CanEnviarESocial(15));

  EXPECT_TRUE(podeEnviarVersao(QStringLiteral(" s.01.03.00 ")));
  EXPECT_TRUE(podeEnviarVersao(QStringLiteral("_S_01_03_00")));
  EXPECT_FALSE(podeEnviarVersao(QStringLiteral("S.01.02.00")));
  // Without a hierarchy no query is made, whatever the environment.
  EXPECT_EQ(getInicioSST({}, QStringLiteral("S-2220")), EncodeDate(2021, 6, 8));
  EXPECT_EQ(getMatriculaESocialColaborador("F", "0101", "123"), "F0101123");
}

TEST(FuncoesESocialValores, XmlCleaning) {
  EXPECT_EQ(retCharsEscape(QStringLiteral("a<b>&\"'")), "a&lt;b&gt;&amp;&quot;&apos;");
  EXPECT_EQ(retCharsEscape(QStringLiteral("&amp;")), "&amp;amp;");

  const QString entrada = QStringLiteral(u"Ação <São>\tJoão\n^`~ºª€");
  const QString limpo = retCharsInvalidos(entrada);
  EXPECT_EQ(limpo, "Acao  Sao  Joao    oa ");
  EXPECT_EQ(limpo.size(), entrada.size());
}

TEST(FuncoesESocialValores, RecordAsJson) {
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
  ds.AddField(QStringLiteral("valor"), rtl::Variant::Type::Float);
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
  ds.AddField(QStringLiteral("quando"), rtl::Variant::Type::DateTime);
  ds.AddField(QStringLiteral("vazio"), rtl::Variant::Type::DateTime);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("id")).SetValue(7);
  ds.FieldByName(QStringLiteral("valor")).SetValue(2.5);
  ds.FieldByName(QStringLiteral("nome")).SetValue(QStringLiteral("Ana"));
  ds.FieldByName(QStringLiteral("quando"))
      .SetValue(EncodeDate(2024, 3, 5) + rtl::EncodeTime(8, 9, 10, 11).dayNumber());
  ds.Post();
  EXPECT_EQ(
      QJsonDocument(DataSetToJSON(ds)).toJson(QJsonDocument::Compact),
      R"({"id":7,"nome":"Ana","quando":"2024-03-05 08:09:10,011","valor":2.5,"vazio":"1899-12-30 00:00:00,000"})");
}

namespace {

class FuncoesESocialBanco : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table configuracoes (esocial_ambiente char(1));
      insert into configuracoes values ('1');
      create table esocial_versao (id int, versao varchar(20), ativo char(1), nomeversaolayout varchar(30));
      create table esocial_versao_tabelas (id_esocial_versao int, nomeevento varchar(10), nometabela varchar(60));
      create table esocial_protocolo (id int, tabela_kelpo varchar(100), chave_kelpo varchar(60),
        codigoHierarquia_kelpo varchar(15), tipo_informacao varchar(3), recibo varchar(60), dt_hr_recibo timestamp,
        protocolo varchar(60), codigo_retorno varchar(3), tabela_esocial varchar(60), id_esocial int);
      create table hierarquias (codigo varchar(15), faseamento int, tipoInscricao char(1), numInscricao varchar(14),
        cert bytea, esquemaprincipal varchar(30), esocialunificado char(1));
      insert into hierarquias values
        ('01', 1, '1', '12345678000199', '\x01', null, null),
        ('0101', 1, '1', '12345678000280', null, 'Principal', '1'),
        ('02', 2, '1', '99999999000100', null, null, null),
        ('03', 3, '1', '77777777000100', null, null, null);
      create schema pck_kelpo_esocial;
      create function pck_kelpo_esocial.getDataFaseamentoHierarquia(pCod varchar, pEvento varchar) returns timestamp
        language plpgsql as $$ begin
          if pCod = '02' then raise exception 'sem faseamento'; end if;
          return case when pCod = '01' and pEvento = 'S-2220' then timestamp '2022-01-10 13:00' end;
        end $$;
      create function pck_kelpo_esocial.GetFaseHierarquia(pRaiz varchar) returns integer
        language sql as $$ select case when pRaiz = '12345678' then 3 end $$;
    )"));
    ctx.conexao = &c;
  }
  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
  core::TContexto ctx;
};

}  // namespace

TEST_F(FuncoesESocialBanco, VersionsAndReceipts) {
  core::TContextoScope s(ctx);
  QString versao;
  EXPECT_FALSE(iseSocialAtivo(versao));
  c.Execute(
      QStringLiteral("insert into esocial_versao values (1, '02.05.00', '1', 'v02_05_00'),"
                     " (2, 'S.01.03.00', '0', 'v_S_01_03_00')"));
  EXPECT_FALSE(iseSocialAtivo());
  c.Execute(QStringLiteral("update esocial_versao set ativo = '1'"));
  EXPECT_TRUE(iseSocialAtivo(versao));
  EXPECT_EQ(versao, "S.01.03.00");

  c.Execute(
      QStringLiteral(R"(insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, codigoHierarquia_kelpo,
      tipo_informacao, recibo, protocolo, codigo_retorno) values
      (1, ' Cargos ', '10', '0101', 'INC', '1.1', 'p', '201'),
      (2, 'cargos', '11', '02', 'EXC', '1.2', 'p', '201'),
      (3, 'cargos', '12', '02', 'INC', null, 'p', null),
      (4, 'pessoas_cadastro_ini_sv', '77', '01', 'inc', 'r', 'p', '201'))"));
  EXPECT_TRUE(ExisteReciboEsocial(QStringLiteral("cargos"), QStringLiteral("10")));
  EXPECT_TRUE(ExisteReciboEsocial(QStringLiteral("CARGOS"), QStringLiteral("10"), 1));
  EXPECT_FALSE(ExisteReciboEsocial(QStringLiteral("cargos"), QStringLiteral("10"), 2));
  EXPECT_FALSE(
      ExisteReciboEsocial(QStringLiteral("cargos"), QStringLiteral("10"), 9));  // no hierarchy in phase 9
  EXPECT_FALSE(ExisteReciboEsocial(QStringLiteral("cargos"), QStringLiteral("11")));
  EXPECT_TRUE(ExisteReciboEsocial(QStringLiteral("cargos"), QStringLiteral("11"), -1, true));
  EXPECT_TRUE(ExisteReciboExclusaoESocial(QStringLiteral("cargos"), QStringLiteral("11"), true));
  EXPECT_FALSE(ExisteReciboExclusaoESocial(QStringLiteral("cargos"), QStringLiteral("10"), false));
  EXPECT_TRUE(registroEnviadoESocial(QStringLiteral("cargos"), 12));  // protocolled, no answer yet
  EXPECT_FALSE(registroEnviadoESocial(QStringLiteral("cargos"), 11));
  EXPECT_FALSE(RegistroTemReciboEsocial(QStringLiteral("10"), QStringLiteral("cargos")));  // exact name only
  EXPECT_FALSE(RegistroTemReciboEsocial(QStringLiteral("11"), QStringLiteral("cargos")));  // an exclusion
  EXPECT_TRUE(RegistroTemReciboEsocial(QStringLiteral("77"), QStringLiteral("pessoas_cadastro_ini_sv")));
  EXPECT_TRUE(isPessoaRecibada(77));
  EXPECT_FALSE(isPessoaRecibada(78));
  EXPECT_EQ(GetCodigoHierarquiasPorFases(1), "( '01', '0101' )");
  EXPECT_EQ(GetCodigoHierarquiasPorFases(9), "");
}

TEST_F(FuncoesESocialBanco, PhaseInAndCertificates) {
  core::TContextoScope s(ctx);
  EXPECT_EQ(GetDataFaseamentoHierarquia(QStringLiteral(" 01 "), QStringLiteral("s-2220")),
            EncodeDate(2022, 1, 10) + 13.0 / 24);
  EXPECT_EQ(GetDataFaseamentoHierarquia(QStringLiteral("02"), QStringLiteral("S-2220")),
            rtl::TDateTime());  // fails
  EXPECT_EQ(GetDataFaseamento(QStringLiteral("select '01'"), QStringLiteral("S-2220")),
            EncodeDate(2022, 1, 10) + 13.0 / 24);
  EXPECT_EQ(getInicioSST(QStringLiteral("01"), QStringLiteral("S-2220")), EncodeDate(2022, 1, 10));
  c.Execute(QStringLiteral("update configuracoes set esocial_ambiente = '2'"));  // restricted production
  EXPECT_EQ(getInicioSST(QStringLiteral("01"), QStringLiteral("S-2220")), EncodeDate(2021, 3, 1));

  EXPECT_EQ(GetFaseHierarquiaMatriz(QStringLiteral("0101")), "3");
  EXPECT_EQ(GetFaseHierarquiaMatriz(QStringLiteral("99")), "");
  c.Execute(QStringLiteral("drop schema pck_kelpo_esocial cascade"));
  EXPECT_EQ(GetFaseHierarquiaMatriz(QStringLiteral("0101")), "");

  EXPECT_EQ(GetHierarquiaCertificada(QStringLiteral("01")), "01");
  EXPECT_EQ(GetHierarquiaCertificada(QStringLiteral("0101")), "01");  // the head office's certificate
  EXPECT_EQ(GetHierarquiaCertificada(QStringLiteral("03")), "");
  EXPECT_EQ(getEsquemaPrincipal(), "principal");
  EXPECT_TRUE(isEsocialUnificado(QStringLiteral("0101")));
  EXPECT_FALSE(isEsocialUnificado(QStringLiteral("01")));
}

TEST_F(FuncoesESocialBanco, ChangeDateOfACollaborator) {
  core::TContextoScope s(ctx);
  c.Execute(QStringLiteral(R"(
      insert into esocial_versao values (1, 'S.01.03.00', '1', 'v_S_01_03_00'), (2, 'S.01.00.00', '1', 'v_S_01_00_00');
      insert into esocial_versao_tabelas values (2, 'S-2205', 's2205_0_v_s_01_00_00');
      create table s2205_0_v_s_01_00_00 (kelpo_id int, dtalteracao date);
      insert into s2205_0_v_s_01_00_00 values (50, '2024-03-01'), (51, '2024-05-01');
      insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tipo_informacao, recibo, dt_hr_recibo,
        tabela_esocial, id_esocial) values
        (1, 'pessoas_cadastro_alt_vinc', '9', 'INC', 'r1', null, 'S2205_0_V_S_01_00_00', 50),
        (2, 'pessoas_cadastro_alt_vinc', '9', 'INC', null, null, 'S2205_0_V_S_01_00_00', 51),
        (3, 'pessoas_cadastro_alt_vinc', '9', 'EXC', 'r3', '2024-02-15 10:00', 's3000', 1);
    )"));
  // The newest accepted change (row 1; row 2 has no receipt), after the exclusion.
  EXPECT_EQ(GetDataAlteracaoColaborador(9, QStringLiteral("S-2205")), EncodeDate(2024, 3, 1));
  EXPECT_EQ(GetDataAlteracaoColaborador(9, QStringLiteral("S-2206")), rtl::TDateTime());
  EXPECT_EQ(GetDataAlteracaoColaborador(9, QStringLiteral("S-2200")), rtl::TDateTime());
  c.Execute(QStringLiteral("update esocial_protocolo set dt_hr_recibo = '2024-03-02' where id = 3"));
  EXPECT_EQ(GetDataAlteracaoColaborador(9, QStringLiteral("S-2205")),
            rtl::TDateTime());  // excluded afterwards
}
