// The ACJEF and AFDT layouts a database receives, and the correction of an
// ACJEF layout made by an older version.
#include "core/update/TDadosPadraoPonto.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class LayoutsPonto : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  void layoutProprio(const char* codigo, const char* nome) {
    c().Execute("insert into layouts (codigo, nome, tipo, tipoCampo) values (:c, :n, 'E', 'F')",
                {{"c", QString::fromLatin1(codigo)}, {"n", QString::fromLatin1(nome)}});
  }
  // Per record of the named layout: "code:fields".
  QString registros(const char* nome) {
    return texto(QStringLiteral("select string_agg(r.codigo || ':' || (select count(*) from layouts_campos c "
                                "where c.idRegistro = r.id), ',' order by r.ordem) from layouts_registros r "
                                "join layouts l on l.codigo = r.codLayout where l.nome = '%1'")
                     .arg(QLatin1String(nome)));
  }
  QString campo(const char* nome, const char* registro, int ordem) {
    return texto(
        QStringLiteral("select concat_ws('|', c.inicio, c.fim, c.tamanho, c.tipo, c.tipoSequencial, "
                       "c.nomeSequencialManual, c.valorFixo, c.tabela, c.campo, c.formato, c.mascaraData, "
                       "c.alinhamento, c.preenchimentoVazio, c.obrigatorio) from layouts_campos c join "
                       "layouts_registros r on r.id = c.idRegistro join layouts l on l.codigo = r.codLayout "
                       "where l.nome = '%1' and r.codigo = '%2' and c.ordem = %3")
            .arg(QLatin1String(nome), QLatin1String(registro))
            .arg(ordem));
  }
};

TEST_F(LayoutsPonto, BothLayoutsGoInOnceWithTheNextNumericCode) {
  layoutProprio("0001", "Bancário");
  layoutProprio("0002", "Outro");
  layoutProprio("X9", "Texto");
  EXPECT_EQ(TDadosPadraoPonto::getMaiorCodigoLayout(c()), 2);
  TDadosPadraoPonto::incluirLayoutACJEF(c(), nullptr);
  TDadosPadraoPonto::incluirLayoutAFDT(c(), nullptr);
  TDadosPadraoPonto::incluirLayoutACJEF(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codigo || '=' || nome || '/' || tipo || tipoCampo || '/' || "
                  "coalesce(tabela, '-'), ',' order by codigo) from layouts where nome like 'A%'"),
            "0003=ACJEF/EF/pt_acjef,0004=AFDT/EF/pt_afdt");
  EXPECT_EQ(registros("ACJEF"), "0001:10,0002:11,0003:23,0004:2");
  EXPECT_EQ(registros("AFDT"), "0001:10,0002:10,0003:2");
  EXPECT_EQ(texto("select string_agg(nome || '/' || tipoGeracao || '/' || tabela, ',' order by ordem) "
                  "from layouts_registros where codLayout = '0003'"),
            "Cabeçalho/G/pt_cabecalho_afdtacjef,Horários contratuais/M/horariotrabalho,Detalhe/M/pt_acjef,"
            "Trailer/G/pt_acjef");

  // The ACJEF numbers its whole file with one manual counter; the AFDT
  // counts each record apart.
  EXPECT_EQ(campo("ACJEF", "0004", 1), "1|9|9|S|M|SEQ1|N|D|0|1");
  EXPECT_EQ(campo("AFDT", "0002", 1), "1|9|9|S|R|N|D|0|1");
  EXPECT_EQ(campo("ACJEF", "0001", 2), "10|10|1|V|1|N|E|1");
  EXPECT_EQ(campo("ACJEF", "0003", 20), "82|82|1|C|pt_acjef|modalidade4|T|E|0");
  EXPECT_EQ(campo("ACJEF", "0003", 23), "88|91|4|C|pt_acjef|saldohoras|H|HHMM|E|0|0");
  EXPECT_EQ(campo("AFDT", "0002", 6), "35|51|17|C|pt_afdt|numfabricacaorp|N|D|0|0");
  EXPECT_EQ(campo("AFDT", "0001", 7), "188|195|8|C|pt_cabecalho_afdtacjef|datainicio|D|DDMMAAAA|E|1");
}

TEST_F(LayoutsPonto, WithoutNumericCodesTheFirstIs0001) {
  layoutProprio("AB", "Texto");
  TDadosPadraoPonto::incluirLayoutAFDT(c(), nullptr);
  EXPECT_EQ(texto("select codigo from layouts where nome = 'AFDT'"), "0001");
}

TEST_F(LayoutsPonto, AnOlderACJEFGetsTheSharedCounterAndZeroFilledHours) {
  TDadosPadraoPonto::incluirLayoutACJEF(c(), nullptr);
  // As an older version left it: record counters and blank fills.
  c().Execute("update layouts_campos set tipoSequencial = 'R', nomeSequencialManual = null where ordem = 1");
  c().Execute("update layouts_campos set preenchimentoVazio = null where tipo = 'C' and formato = 'H'");
  // A second ACJEF later in code order is left alone.
  layoutProprio("0009", "ACJEF");
  c().Execute(
      "insert into layouts_registros (codLayout, codigo, ordem, nome, tipoGeracao, tabela) values "
      "('0009', '0001', 1, 'Cabeçalho', 'G', 'x')");
  c().Execute(
      "insert into layouts_campos (idRegistro, ordem, descricao, obrigatorio, tipo, formato, "
      "tipoSequencial) select id, 1, 'Sequencial', '1', 'S', 'N', 'R' from layouts_registros "
      "where codLayout = '0009'");

  TDadosPadraoPonto::atualizarLayoutACJEF(c(), nullptr);
  for (const char* registro : {"0001", "0002", "0003", "0004"})
    EXPECT_EQ(
        texto(QStringLiteral("select c.tipoSequencial || c.nomeSequencialManual from layouts_campos c "
                             "join layouts_registros r on r.id = c.idRegistro where r.codLayout = '0001' "
                             "and r.codigo = '%1' and c.ordem = 1")
                  .arg(QLatin1String(registro))),
        "MSEQ1")
        << registro;
  EXPECT_EQ(
      texto("select string_agg(c.ordem::text, ',' order by c.ordem) from layouts_campos c join "
            "layouts_registros r on r.id = c.idRegistro where r.codLayout = '0001' and r.codigo = '0003' "
            "and c.preenchimentoVazio = '0' and c.formato = 'H'"),
      "8,9,12,15,18,21,23");
  EXPECT_EQ(texto("select c.tipoSequencial || coalesce(c.nomeSequencialManual, '-') from layouts_campos c "
                  "join layouts_registros r on r.id = c.idRegistro where r.codLayout = '0009'"),
            "R-");
}

}  // namespace
}  // namespace kelpo::core
