// The situation of every collaborator (or of one) in a month, loaded at
// once so that a list can draw each row's icon after a binary search.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QStringList>
#include <array>
#include <vector>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui::folha {

inline constexpr int SITUACAO_COLABORADOR_INATIVO = 0;
inline constexpr int SITUACAO_COLABORADOR_FERIAS = 1;
inline constexpr int SITUACAO_COLABORADOR_AFASTADO = 2;
inline constexpr int SITUACAO_COLABORADOR_ATIVO = 3;

struct TColaboradorSituacoes {
  int idPessoa = 0;
  QStringList situacoes;           // the situation code of each loaded movement
  QStringList movimentacoes;       // the movement code of each, same positions
  std::array<bool, 4> situacao{};  // exactly one set
};

class TFuncionariosSituacoes {
 public:
  // mes outside 1..12: the current module's competence; dia 0: the first
  // day. tmpSituacoes, when given, is the situation selection table
  // (selecionado, clausulaIn, codigo); idpessoa 0 or less: every person.
  TFuncionariosSituacoes(int mes, int ano, int dia, db::DataSet* tmpSituacoes, int idpessoa);

  void refresh(int idpessoa);
  void refresh();                                        // the stored person, the current competence's month
  int getPosSituacoesMovimentacoes(int idPessoa) const;  // -1 when absent
  const std::vector<TColaboradorSituacoes>& situacoesColaboradores() const { return fSituacoesColaboradores; }

  // Indexes of the shared icon list the lists draw.
  static constexpr int iconInativo = 137;
  static constexpr int iconAtivo = 135;
  static constexpr int iconAfastado = 134;
  static constexpr int iconFerias = 136;

 private:
  void carregar(rtl::TDateTime inicio, rtl::TDateTime fim, db::DataSet* tmpSituacoes);

  std::vector<TColaboradorSituacoes> fSituacoesColaboradores;
  int idpessoa_ = 0;
};

}  // namespace kelpo::ui::folha
