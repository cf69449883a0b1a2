#include "formula/layouts/DefinicaoLayout.h"

#include "platform/db/Connection.h"
#include "platform/db/Params.h"
#include "platform/rtl/Exception.h"

#include <QHash>

namespace kelpo::formula {

namespace {

// One row of a result, read by lower-case column name.
class Linha {
 public:
  Linha(const db::ResultSet& rs, size_t i) : rs_(rs), row_(rs.rows[i]) {
    for (size_t c = 0; c < rs.columns.size(); ++c) indice_.insert(rs.columns[c].name.toLower(), int(c));
  }
  const rtl::Variant& valor(const char* nome) const {
    static const rtl::Variant nulo;
    const int i = indice_.value(QString::fromLatin1(nome), -1);
    return i < 0 ? nulo : row_[size_t(i)];
  }
  QString texto(const char* nome) const {
    const rtl::Variant& v = valor(nome);
    return v.isNull() ? QString() : v.toString().trimmed();
  }
  // Null or blank gives `padrao`; a text that is not a number raises, as
  // the engines stop on a malformed definition.
  int inteiro(const char* nome, int padrao = 0) const {
    const rtl::Variant& v = valor(nome);
    if (v.isNull()) return padrao;
    if (v.type() == rtl::Variant::Type::Integer) return int(v.toInt64());
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return padrao;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(t));
    return n;
  }
  bool sim(const char* nome) const { return texto(nome) == u"1"; }

 private:
  const db::ResultSet& rs_;
  const db::Row& row_;
  QHash<QString, int> indice_;
};

TLayoutCampo lerCampo(const Linha& l, TUsoLayout uso) {
  TLayoutCampo c;
  c.id = l.inteiro("id");
  c.idRegistro = l.inteiro("idregistro");
  c.ordem = l.inteiro("ordem");
  c.tabela = l.texto("tabela");
  c.campo = l.texto("campo");
  c.descricao = l.texto("descricao");
  c.tamanho = l.inteiro("tamanho");
  c.inicio = l.inteiro("inicio");
  c.obrigatorio = l.sim("obrigatorio");
  c.tipo = l.texto("tipo");
  c.formato = l.texto("formato");
  const QString alinhamento = l.texto("alinhamento");
  if (!alinhamento.isEmpty()) c.alinhamento = alinhamento;
  const QString preenchimento = l.texto("preenchimentovazio");
  if (!preenchimento.isEmpty()) c.preenchimento = preenchimento.at(0);
  c.digitoInteiro = l.inteiro("digitointeiro");
  c.digitoDecimal = l.inteiro("digitodecimal", uso == TUsoLayout::Importacao ? 2 : 0);
  c.zerarSequencialManual = l.sim("zerarsequencialmanual");
  c.nomeSequencialManual = l.texto("nomesequencialmanual");
  c.nomeTotalizador = l.texto("nometotalizador");
  c.separadorMilhar = l.texto("separadormilhar");
  c.separadorFracao = l.texto("separadorfracao");
  c.mascara = l.texto("mascaradata");
  const rtl::Variant& formula = l.valor("formula");
  c.formula = formula.isNull() ? QString() : formula.toString();
  const rtl::Variant& fixo = l.valor("valorfixo");
  c.valorFixo = fixo.isNull() ? QString() : fixo.toString();
  c.parametro = l.texto("parametro");
  c.tipoSequencial = l.texto("tiposequencial");
  c.tipoTotalizador = l.texto("tipototalizador");
  c.idRegistroTotalizar = l.inteiro("idregistrototalizar");
  c.naoIncSeqReg = l.sim("naoincseqreg");
  return c;
}

}  // namespace

const TLayoutRegistro* TLayout::registro(int id) const {
  for (const TLayoutRegistro& r : registros)
    if (r.id == id) return &r;
  return nullptr;
}

std::optional<TLayout> lerLayout(db::Connection& conexao, const QString& codigo, TUsoLayout uso) {
  const db::ResultSet rl =
      conexao.Query(QStringLiteral("select * from layouts where codigo = :codigo"), {{"codigo", codigo}});
  if (rl.rows.empty()) return std::nullopt;
  const Linha l(rl, 0);
  TLayout layout;
  layout.codigo = l.texto("codigo");
  layout.nome = l.texto("nome");
  layout.tipo = l.texto("tipo");
  layout.tipoCampo = l.texto("tipocampo");
  const rtl::Variant& sep = l.valor("separador");
  layout.separador = sep.isNull() ? QString() : sep.toString().left(1);
  layout.formula = l.texto("formula");
  layout.tabela = l.texto("tabela");
  layout.idFiltro = l.inteiro("idfiltro");
  layout.processarHeaderSemDetalhe = l.sim("processarheadersemdetalhe");

  const db::ResultSet rr = conexao.Query(
      QStringLiteral("select * from layouts_registros where codlayout = :codigo order by ordem, id"),
      {{"codigo", codigo}});
  for (size_t i = 0; i < rr.rows.size(); ++i) {
    const Linha r(rr, i);
    TLayoutRegistro reg;
    reg.id = r.inteiro("id");
    reg.codigo = r.texto("codigo");
    reg.ordem = r.inteiro("ordem");
    reg.nome = r.texto("nome");
    reg.tipoGeracao = r.texto("tipogeracao");
    reg.tabela = r.texto("tabela");
    reg.formula = r.texto("formula");
    reg.idFiltro = r.inteiro("idfiltro");
    reg.idPai = r.inteiro("quebra_idregistro");
    reg.localizarRegistro = r.sim("localizarregistro");
    layout.registros.push_back(std::move(reg));
  }
  for (TLayoutRegistro& reg : layout.registros) {
    const db::Params p{{"id", reg.id}};
    const db::ResultSet rc = conexao.Query(
        QStringLiteral("select * from layouts_campos where idregistro = :id order by ordem, id"), p);
    for (size_t i = 0; i < rc.rows.size(); ++i) reg.campos.push_back(lerCampo(Linha(rc, i), uso));
    const db::ResultSet ro = conexao.Query(
        QStringLiteral("select * from layouts_registros_ordem where idregistro = :id order by ordem, id"), p);
    for (size_t i = 0; i < ro.rows.size(); ++i) {
      const Linha o(ro, i);
      reg.ordens.push_back({o.texto("campo"), o.texto("tipoordenacao") == u"D"});
    }
    const db::ResultSet rq = conexao.Query(
        QStringLiteral("select * from layouts_registros_quebras where idregistro = :id order by id"), p);
    for (size_t i = 0; i < rq.rows.size(); ++i) {
      const Linha q(rq, i);
      reg.quebras.push_back({q.texto("campo"), q.texto("camporegistropai")});
    }
  }
  return layout;
}

}  // namespace kelpo::formula
