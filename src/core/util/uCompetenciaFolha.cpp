#include "core/util/uCompetenciaFolha.h"

#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "core/util/uCompetenciaModulo.h"
#include "core/util/uInicializacao.h"
#include "platform/db/Connection.h"
#include "platform/rtl/UserSettings.h"

namespace kelpo::core {
namespace {

TCompetenciaFolha* competenciaPrograma = nullptr;
const QString CHAVE = QStringLiteral("\\Software\\Marvi\\Kelpo\\FP");

}  // namespace

TCompetenciaFolha::TCompetenciaFolha(bool atualizaCompetencia)
    : fAtualizaCompetencia(atualizaCompetencia), fEnviaMessage(true) {
  CreateExec();
}

TCompetenciaFolha::TCompetenciaFolha(bool atualizaCompetencia, bool enviaMessage)
    : fAtualizaCompetencia(atualizaCompetencia), fEnviaMessage(enviaMessage) {
  CreateExec();
}

void TCompetenciaFolha::CreateExec() {
  if (!competenciaPrograma) {
    competenciaPrograma = this;
    if (!contextoAtual().competenciaFolha) contextoAtual().competenciaFolha = this;
  }
  try {
    setCompetencia(0);
  } catch (...) {
    if (competenciaPrograma == this) competenciaPrograma = nullptr;
    if (contextoAtual().competenciaFolha == this) contextoAtual().competenciaFolha = nullptr;
    throw;
  }
}

TCompetenciaFolha::~TCompetenciaFolha() {
  if (competenciaPrograma == this) competenciaPrograma = nullptr;
  if (contextoAtual().competenciaFolha == this) contextoAtual().competenciaFolha = nullptr;
}

void TCompetenciaFolha::setCompetencia(int id) {
  bool avancou = false;
  bool checarHistorico = true;
  if (id != 0) {
    // An explicit choice on the program's holder is remembered for the next
    // start; private holders looking at another month never overwrite it.
    if (carregarCompetencia(*this, id) && competenciaPrograma == this)
      gravaUltimaCompetencia(u"#"_qs, u"#"_qs);
  } else {
    const QString ano = getAnoUltimaCompetencia();
    TEscolhaCompetencia e;
    e.tabelaAbertas = QStringLiteral("fp_processos");
    e.grupoPagamento = fGrupoPagamento;
    e.lembrada = !ano.isEmpty();
    e.podeEsquecer = fAtualizaCompetencia && e.lembrada;
    e.anoLembrado = ano.toInt();
    e.mesLembrado = getMesUltimaCompetencia().toInt();
    e.esquecer = [this] { gravaUltimaCompetencia({}, {}); };
    const TCompetenciaEscolhida c = escolherCompetencia(e);
    setId(c.id);
    setMesAno(uint8_t(c.mes), uint16_t(c.ano));
    avancou = c.avancou;
    checarHistorico = !avancou;
  }
  if (avancou) {
    mostrarMensagem(textoCompetenciaAvancada(*this), QStringLiteral("Aviso"));
    avisarCompetencia(WM_COMPETENCIA_AVANCADA, TDestinoAviso::FormAtivo);
  }
  if (fEnviaMessage && id != 0) avisarCompetencia(WM_COMPETENCIA_ALTERADA, TDestinoAviso::FormAtivo);
  if (checarHistorico && isDefined() && !isCompetenciaAtual(nullptr))
    hasDadosHistoricos(nullptr, &getConnection());
  carregarMascaraDepartamento(getConnection());
}

void TCompetenciaFolha::setGrupoPagamento(int id) {
  fGrupoPagamento = id;
  setCompetencia(getId());
}

bool TCompetenciaFolha::isCompetenciaAtual(db::Connection* conexao) {
  if (!isDefined()) return true;
  const db::ResultSet r = conexaoCompetencia(conexao).Query(
      QStringLiteral("select p.id from fp_processos p left join competencias c on c.id = p.idCompetencia "
                     "where c.id = :id and p.fechado = '0' limit 1"),
      {{QStringLiteral("id"), getId()}});
  return !r.rows.empty();
}

void TCompetenciaFolha::gravaUltimaCompetencia(const QString& ano, const QString& mes) {
  rtl::UserSettings reg;
  reg.OpenKey(CHAVE, true);
  reg.WriteString(u"Ano", ano == u"#" ? QString::number(getAno()) : ano);
  reg.WriteString(u"Mes", mes == u"#" ? QString::number(getMes()) : mes);
  reg.Sync();
}

QString TCompetenciaFolha::getAnoUltimaCompetencia() const {
  rtl::UserSettings reg;
  reg.OpenKey(CHAVE, true);
  return reg.ReadString(u"Ano");
}

QString TCompetenciaFolha::getMesUltimaCompetencia() const {
  rtl::UserSettings reg;
  reg.OpenKey(CHAVE, true);
  return reg.ReadString(u"Mes");
}

TCompetenciaFolha* getCompetenciaFolha() {
  if (!competenciaPrograma) new TCompetenciaFolha(false);  // registers itself
  return competenciaPrograma;
}

void freeCompetenciaFolha() {
  delete competenciaPrograma;  // its destructor empties the variable
}

}  // namespace kelpo::core
