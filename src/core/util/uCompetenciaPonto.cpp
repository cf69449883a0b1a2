#include "core/util/uCompetenciaPonto.h"

#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "core/util/uCompetenciaModulo.h"
#include "core/util/uInicializacao.h"
#include "platform/db/Connection.h"
#include "platform/rtl/UserSettings.h"

namespace kelpo::core {
namespace {

TCompetenciaPonto* competenciaPrograma = nullptr;
const QString CHAVE = QStringLiteral("\\Software\\Marvi\\Kelpo\\PTE");

int lerNumero(const QString& nome) {
  rtl::UserSettings reg;
  reg.OpenKey(CHAVE, true);
  bool ok = false;
  const int n = reg.ReadString(nome).trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

TCompetenciaPonto::TCompetenciaPonto(bool atualizaCompetencia) : fAtualizaCompetencia(atualizaCompetencia) {
  if (!competenciaPrograma) {
    competenciaPrograma = this;
    if (!contextoAtual().competenciaPonto) contextoAtual().competenciaPonto = this;
  }
  try {
    setCompetencia(0);
  } catch (...) {
    if (competenciaPrograma == this) competenciaPrograma = nullptr;
    if (contextoAtual().competenciaPonto == this) contextoAtual().competenciaPonto = nullptr;
    throw;
  }
}

TCompetenciaPonto::~TCompetenciaPonto() {
  if (competenciaPrograma == this) competenciaPrograma = nullptr;
  if (contextoAtual().competenciaPonto == this) contextoAtual().competenciaPonto = nullptr;
}

void TCompetenciaPonto::setCompetencia(int id) {
  bool avancou = false;
  if (id != 0) {
    if (carregarCompetencia(*this, id)) gravaUltimaCompetencia(QStringLiteral("#"), QStringLiteral("#"));
  } else {
    const int ano = getAnoUltimaCompetencia(), mes = getMesUltimaCompetencia();
    TEscolhaCompetencia e;
    e.tabelaAbertas = QStringLiteral("pt_periodos");
    e.lembrada = ano > 1900 && mes >= 1 && mes <= 12;
    e.podeEsquecer = fAtualizaCompetencia && ano > 1900;
    e.anoLembrado = ano;
    e.mesLembrado = mes;
    e.esquecer = [this] { gravaUltimaCompetencia({}, {}); };
    const TCompetenciaEscolhida c = escolherCompetencia(e);
    setId(c.id);
    setMesAno(uint8_t(c.mes), uint16_t(c.ano));
    avancou = c.avancou;
  }
  if (avancou) {
    mostrarMensagem(textoCompetenciaAvancada(*this), QStringLiteral("Aviso"));
    avisarCompetencia(WM_COMPETENCIA_AVANCADA, TDestinoAviso::FormPrincipal);
  }
  avisarCompetencia(WM_COMPETENCIA_ALTERADA, TDestinoAviso::FormPrincipal);
  if (!avancou && isDefined() && !isCompetenciaAtual(nullptr)) hasDadosHistoricos(nullptr, &getConnection());
  carregarMascaraDepartamento(getConnection());
}

bool TCompetenciaPonto::isCompetenciaAtual(db::Connection* conexao) {
  if (!isDefined()) return true;
  const db::ResultSet r = conexaoCompetencia(conexao).Query(
      QStringLiteral("select p.id from pt_periodos p left join competencias c on c.id = p.idCompetencia "
                     "where c.id = :id and p.fechado = '0' limit 1"),
      {{QStringLiteral("id"), getId()}});
  return !r.rows.empty();
}

void TCompetenciaPonto::gravaUltimaCompetencia(const QString& ano, const QString& mes) {
  rtl::UserSettings reg;
  reg.OpenKey(CHAVE, true);
  reg.WriteString(u"Ano", ano == u"#" ? QString::number(getAno()) : ano);
  reg.WriteString(u"Mes", mes == u"#" ? QString::number(getMes()) : mes);
  reg.Sync();
}

int TCompetenciaPonto::getAnoUltimaCompetencia() const {
  return lerNumero(QStringLiteral("Ano"));
}

int TCompetenciaPonto::getMesUltimaCompetencia() const {
  return lerNumero(QStringLiteral("Mes"));
}

TCompetenciaPonto* getCompetenciaPonto() {
  if (!competenciaPrograma) new TCompetenciaPonto(false);
  return competenciaPrograma;
}

void freeCompetenciaPonto() {
  delete competenciaPrograma;
}

}  // namespace kelpo::core
