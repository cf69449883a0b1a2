#include "ui/validation/uCriticasExclusaoS3000.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"

namespace kelpo::ui {

bool TCriticasExclusaoS3000::Validate() {
  if (GetRotina().toUpper() == u"FORMPESSOA") ValidarExclusaoColab();
  return TCriticasGeral::Validate();
}

void TCriticasExclusaoS3000::ValidarExclusaoColab() {
  if (!FieldExists(QStringLiteral("evtExclusao")) ||
      GetField(QStringLiteral("evtExclusao")).AsString() != u"S-2200")
    return;
  const QString id = GetField(QStringLiteral("id")).AsString().trimmed();
  const QString codigo = GetField(QStringLiteral("codigo")).AsString().trimmed();
  const QString nome = GetField(QStringLiteral("nome")).AsString().trimmed();
  // The protocols of the person's events that are neither exclusions nor
  // refused, with the event of the active layout version.
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral(
          "select e.evento, e.descricao from esocial_protocolo p "
          "left join esocial_eventos e on e.tabela_kelpo = p.tabela_kelpo and e.id_versao = "
          "(select v.id from esocial_versao v where v.ativo = '1' order by v.id limit 1) "
          "where ((p.tabela_kelpo in ('pessoas_cadastro_alt_vinc', 'pessoas_contrato_alt_vinc', "
          "'pessoas_contrato_alt_sv', 'rescisoes_aviso') and p.chave_kelpo = :id) "
          "or (p.tabela_kelpo = 'pessoas_movimentacoes' and p.chave_kelpo in "
          "(select cast(m.id as varchar) from pessoas_movimentacoes m where cast(m.idpessoa as varchar) = "
          ":id)) "
          "or (p.tabela_kelpo = 'rescisoes' and p.chave_kelpo in "
          "(select cast(r.id as varchar) from rescisoes r where cast(r.idpessoa as varchar) = :id)) "
          "or (p.tabela_kelpo = 'terminoContratos' and p.chave_kelpo in "
          "(select cast(t.id as varchar) from terminoContratos t where cast(t.idpessoa as varchar) = :id))) "
          "and coalesce(p.tipo_informacao, '') <> 'EXC' "
          "and (coalesce(trim(p.codigo_retorno), '') = '' or p.codigo_retorno not like '4%') "
          "order by p.tabela_kelpo, p.chave_kelpo"),
      {{QStringLiteral("id"), id}});
  if (r.rows.empty()) return;
  QString mensagem = QStringLiteral("Para excluir o colaborador ") + codigo + QStringLiteral(" - ") + nome +
                     QStringLiteral(" é necessário excluir primeiro as dependências abaixo: ") + QChar(13);
  for (const db::Row& linha : r.rows)
    mensagem += QStringLiteral("     ") + linha.at(0).toString().trimmed() + QStringLiteral(" - ") +
                linha.at(1).toString().trimmed() + QStringLiteral("\r\n");
  AddErro(QStringLiteral("id"), mensagem, QStringLiteral("002"));
}

}  // namespace kelpo::ui
