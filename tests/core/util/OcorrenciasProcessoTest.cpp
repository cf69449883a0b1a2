#include "core/util/OcorrenciasProcesso.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/ScratchSchemaTest.h"

namespace kelpo::core {
namespace {

class Interacao : public test::InteracaoTeste {
 public:
  TListaOcorrencias criticas;
  QString titulo;
  bool ocorrencias(const TListaOcorrencias*, const TListaOcorrencias*, const TListaOcorrencias* c,
                   const QString& t, bool) override {
    criticas = c ? *c : TListaOcorrencias{};
    titulo = t;
    return true;
  }
};

class OcorrenciasProcesso : public test::ScratchSchemaTest {};

TEST_F(OcorrenciasProcesso, RowsBecomeFindingsAndNoRowsAMessage) {
  c.Execute(QStringLiteral(
      "create table fp_calculado_alt_ocorrencias (id serial, idProcesso integer, idPessoa integer, "
      "tipoProcesso varchar(3), descricaoOcorrencia varchar(200));"
      "create table pessoas (id integer, nome text); insert into pessoas values (5, 'Ana');"));
  Interacao interacao;
  TContextoScope escopo(TContexto{.conexao = &c, .interacao = &interacao});
  incluirCalculadoOcorrencias(10, 5, QStringLiteral("rpb"), QStringLiteral("Rescisão"));
  incluirCalculadoOcorrencias(10, 6, QStringLiteral("xyz"), QStringLiteral("Outro"));
  mostrarOcorrenciasProcesso(10);
  ASSERT_EQ(interacao.criticas.size(), 2);
  EXPECT_EQ(interacao.criticas[0].texto,
            QStringLiteral("5 - Ana foi calculado rescisão com o processo bloqueado"));
  EXPECT_EQ(interacao.criticas[1].texto, QStringLiteral("6 - "));
  EXPECT_EQ(interacao.titulo, QStringLiteral("Ocorrências da alteração do cálculo"));
  mostrarOcorrenciasProcesso(11);
  EXPECT_EQ(interacao.mensagens,
            QStringList{QStringLiteral("Não há registro de motivo da alteração deste processo")});
}

}  // namespace
}  // namespace kelpo::core
